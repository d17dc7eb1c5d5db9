#include "platform/x11/x11_display_scale.h"

#include <charconv>

namespace tessaly {
namespace {

constexpr std::string_view kDpiResource = "Xft.dpi";
constexpr double kPlainDpi = 96.0;
constexpr double kLowestDpi = 48.0;
constexpr double kHighestDpi = 480.0;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (blank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<double> DisplayScaleFromResources(std::string_view resources) {
    // One "name:<blanks>value" a line; the last of a name wins, as in the database itself.
    std::optional<double> scale;
    while (!resources.empty()) {
        const std::size_t end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != kDpiResource) {
            continue;
        }
        const std::string_view value = Trimmed(line.substr(colon + 1));
        double dpi = 0.0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        if (error != std::errc() || rest != value.data() + value.size() || !(dpi >= kLowestDpi) ||
            !(dpi <= kHighestDpi)) {
            scale.reset();
            continue;
        }
        scale = dpi / kPlainDpi;
    }
    return scale;
}

}  // namespace tessaly
