/*
 * Loads every template the reader searches with and checks, with the counting helpers, that each
 * one is found in its own element and in no other element that can share its search area, and that
 * none is matched by a flat field of any colour. The first test pins the helpers themselves on
 * small hand-made images, so the template checks rest on known counts.
 */
#include <gtest/gtest.h>

#include <map>

#include "distinctness_cases.h"
#include "match_counting.h"
#include "res/program_resources.h"
#include "scrape/template_search.h"

namespace tessaly::testing {
namespace {

// Builds the map from the ids of TemplateRules, so the tests can look up the template for any
// ruled id with at() without throwing.
std::map<int, Image> LoadTemplates() {
    std::map<int, Image> templates;
    for (const auto& [id, rule] : TemplateRules()) {
        templates[id] = LoadTemplateBitmap(ProgramResources(), id);
    }
    return templates;
}

TEST(MatchCountingTest, CountsTheBestPlacementAndTheBestFlatColour) {
    Image templ(4, 2, MakeColor(0, 0, 0));
    // The rectangle's corners are inclusive: column 0, rows 0 to 1, which is 2 of the 8 pixels.
    templ.FillRect({0, 0, 0, 1}, MakeColor(200, 0, 0));  // a quarter red, the rest black
    // Red 200 and black 0 are more than twice 10 apart, so no flat colour agrees with both; the
    // best one agrees with the 6 black pixels, leaving 2.
    EXPECT_EQ(FewestDisagreementsWithFlatField(templ, 10), 2);
    EXPECT_EQ(FewestDisagreementsWithFlatField(templ, 100), 0) << "one colour within 100 of both";
    // 25 / 100 of 8 pixels is 2.
    EXPECT_EQ(Allowance(templ, 25), 2);

    Image area(7, 3, MakeColor(0, 0, 0));
    area.setPixel(2, 1, MakeColor(195, 0, 0));
    // The template's red column over column 2 meets one black pixel at either height; any other
    // placement puts red over black twice.
    EXPECT_EQ(FewestDisagreements(area, templ, 10), 1) << "placed at (2, 0) or (2, 1)";
    area.setPixel(2, 2, MakeColor(205, 5, 0));
    // At (2, 1) the column now meets 195 and 205, both within 10 of 200, and the greens and blues
    // within 10 of 0.
    EXPECT_EQ(FewestDisagreements(area, templ, 10), 0);
    EXPECT_EQ(FewestDisagreements(templ, area, 10), INT_MAX) << "does not fit";
}

// Each template searched in each element that can share its search area: found in its own,
// not in the others, by the reader's rule for that template. The counts give the margin; the
// reader's own loose search must agree with them.
TEST(TemplateDistinctnessTest, EveryTemplateIsFoundOnlyWhereItBelongs) {
    const std::map<int, Image> templates = LoadTemplates();
    const std::map<std::string, Image> scenes = MakeScenes(templates);
    for (const Case& c : MakeCases()) {
        const Image& templ = templates.at(c.templateId);
        const SearchRule rule = TemplateRules().at(c.templateId);
        // A margin as wide as the template's larger side lets placements hang fully off each edge
        // of the element.
        const Image area = Surround(scenes.at(c.scene), std::max(templ.width(), templ.height()));
        const int fewest = FewestDisagreements(area, templ, rule.tolerance);
        const int allowance = Allowance(templ, rule.percent);
        Point centre;
        // The reader's own yes or no must equal the count compared with the allowance, so the
        // margins reported below are the ones the reader works with.
        EXPECT_EQ(
            MatchTemplateLoose(area, templ, centre, rule.percent, ColorTolerance{rule.tolerance}),
            fewest <= allowance)
            << c.templateId << " in " << c.scene;
        if (c.found) {
            EXPECT_LE(fewest, allowance) << c.templateId << " is not found in " << c.scene;
        } else {
            EXPECT_GT(fewest, allowance)
                << c.templateId << " is found in " << c.scene << " (" << fewest
                << " pixels differ, " << allowance << " allowed)";
        }
    }
}

TEST(TemplateDistinctnessTest, NoTemplateMatchesAFlatFieldOfAnyColour) {
    const std::map<int, Image> templates = LoadTemplates();
    for (const auto& [id, rule] : TemplateRules()) {
        const Image& templ = templates.at(id);
        ASSERT_FALSE(templ.empty()) << id;
        // A template that one uniform colour satisfies would be found on any blank stretch of
        // screen.
        EXPECT_GT(FewestDisagreementsWithFlatField(templ, rule.tolerance),
                  Allowance(templ, rule.percent))
            << id;
    }
}

}  // namespace
}  // namespace tessaly::testing
