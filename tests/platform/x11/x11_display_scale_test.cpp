// The display scale read from the text of the X resource database.
#include "platform/x11/x11_display_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tessaly {
namespace {

// One case: its name gives the test's name, and scale is nullopt when the resources should yield
// none.
struct ResourcesCase {
    const char* name;
    const char* resources;
    std::optional<double> scale;
};
// By name, so the test's name stays the same from build to build.
void PrintTo(const ResourcesCase& c, std::ostream* out) {
    *out << c.name;
}

// The expected scale is Xft.dpi divided by 96, so 120 gives 1.25 and 105.6 gives 1.1. Zero,
// negative, absurdly large, malformed or differently prefixed values yield none.
const ResourcesCase kResourcesCases[] = {
    {"Plain", "Xft.dpi:\t96\n", 1.0},
    {"Fractional125", "Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n",
     1.25},
    {"Fractional150WithoutNewline", "Xft.dpi:\t144", 1.5},
    {"Double", "Xft.dpi: 192\n", 2.0},
    {"TextScale", "Xft.dpi:\t105.6\n", 1.1},
    {"CarriageReturn", "Xft.dpi:\t120\r\n", 1.25},
    {"LastWins", "Xft.dpi:\t96\nXft.dpi:\t144\n", 1.5},
    {"Missing", "Xcursor.size:\t24\nXft.antialias:\t1\n", std::nullopt},
    {"Empty", "", std::nullopt},
    {"OtherResourceEndingAlike", "Emacs.Xft.dpi:\t144\n", std::nullopt},
    {"NotANumber", "Xft.dpi:\thigh\n", std::nullopt},
    {"TrailingText", "Xft.dpi:\t120dpi\n", std::nullopt},
    {"Zero", "Xft.dpi:\t0\n", std::nullopt},
    {"Negative", "Xft.dpi:\t-96\n", std::nullopt},
    {"Absurd", "Xft.dpi:\t96000\n", std::nullopt},
    {"NoValue", "Xft.dpi:\n", std::nullopt},
};

class DisplayScaleTest : public ::testing::TestWithParam<ResourcesCase> {};

TEST_P(DisplayScaleTest, XftDpiOver96) {
    const ResourcesCase& c = GetParam();
    const std::optional<double> scale = DisplayScaleFromResources(c.resources);
    // Presence is compared first, so a missing value fails before anything is dereferenced.
    ASSERT_EQ(scale.has_value(), c.scale.has_value());
    if (scale) {
        // A tolerance, because results such as 105.6 / 96 are not exact in binary floating point.
        EXPECT_NEAR(*scale, *c.scale, 1e-9);
    }
}

// GoogleTest takes these names as the parameter suffixes, so each must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Resources, DisplayScaleTest, ::testing::ValuesIn(kResourcesCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tessaly
