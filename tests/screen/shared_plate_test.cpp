// The difficulty labels with the five plate colours taken away: every word on one plate, read
// by the reader's label chain (Easy and Master first, then Normal, Hard, Elite), from a
// difficulty no label sets.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "base/image_copy.h"
#include "game_scene.h"
#include "paint/canvas.h"
#include "pictures/game_elements.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

constexpr Point kOrigin{120, 560};
// The label fills slot 25, which starts here from the origin.
constexpr Point kLabelTopLeft{kOrigin.x + 290, kOrigin.y + 47};

// The label position a read marks (kNoLabel for none) and the difficulty it leaves.
struct Reading {
    int position;
    int difficulty;
    friend bool operator==(const Reading&, const Reading&) = default;
};

void PrintTo(const Reading& r, std::ostream* out) {
    *out << "position " << r.position << ", difficulty " << r.difficulty;
}

constexpr int kNoLabel = -1;
constexpr const char* kWords[] = {"Easy", "Normal", "Hard", "Elite", "Master"};
constexpr int kLabelTemplates[] = {resource_ids::kEasyLabel, resource_ids::kNormalLabel,
                                   resource_ids::kHardLabel, resource_ids::kEliteLabel,
                                   resource_ids::kMasterLabel};

Reading ReadLabel(std::string_view word, Color plate, const ResourceRegistry& resources) {
    GameScene scene(GameScene::kWindowRect, resources);
    scene.board().Difficulty = kNoLabel;
    scene.Put(shown::kBrightBall, BallFor(kOrigin));
    Blit(scene.picture(), DrawDifficultyLabel(word, plate), kLabelTopLeft);
    scene.Show();
    std::string state;
    for (int tick = 0; tick < 6 && !scene.screen().GameFound(); ++tick) {
        state = scene.screen().ReadScreen();
    }
    EXPECT_TRUE(scene.screen().GameFound());
    Reading reading{kNoLabel, scene.board().Difficulty};
    for (int position = 25; position <= 29; ++position) {
        if (state[static_cast<std::size_t>(position)] == kPresent) {
            reading.position = position;
        }
    }
    return reading;
}

// Where the template lies, pixel for pixel, in the picture it was cut from.
Point CutOf(const Image& picture, const Image& templ) {
    for (int top = 0; top + templ.height() <= picture.height(); ++top) {
        for (int left = 0; left + templ.width() <= picture.width(); ++left) {
            if (CopyArea(picture, {left, top, left + templ.width() - 1,
                                   top + templ.height() - 1}) == templ) {
                return {left, top};
            }
        }
    }
    ADD_FAILURE() << "the template is no cut of its label";
    return {0, 0};
}

// The program's templates with the five label words cut again, at the same places, from labels
// on the one plate: the templates a game with a single plate colour would give.
ResourceRegistry TemplatesOnOnePlate(Color plate) {
    ResourceRegistry resources = ProgramResources();
    for (std::size_t i = 0; i < std::size(kWords); ++i) {
        const Image& templ = ProgramResources().Find(kLabelTemplates[i]);
        const Point cut = CutOf(DrawDifficultyLabel(kWords[i]), templ);
        resources.Add(kLabelTemplates[i], CopyArea(DrawDifficultyLabel(kWords[i], plate),
                                                   {cut.x, cut.y, cut.x + templ.width() - 1,
                                                    cut.y + templ.height() - 1}));
    }
    return resources;
}

constexpr Reading kEasyRead{25, kEasy};
constexpr Reading kNormalRead{27, kNormal};
constexpr Reading kHardRead{28, kHard};
constexpr Reading kEliteRead{29, kElite};
constexpr Reading kMasterRead{26, kMaster};
constexpr Reading kNothing{kNoLabel, kNoLabel};

struct PlateCase {
    const char* name;
    Color plate;
    // What a read finds on the words Easy, Normal, Hard, Elite, Master, in that order.
    std::vector<Reading> readings;
};

// The program's templates carry each word's own plate: on a plate shared by all five labels
// only the plate's own word is found, and where the letters come close enough a word of
// another plate takes its place.
TEST(SharedPlate, TheProgramsTemplatesFindOnlyThePlatesOwnWord) {
    const std::vector<PlateCase> cases = {
        {"EasyPlate",
         DifficultyPlateColor("Easy"),
         {kEasyRead, kNothing, kEasyRead, kNothing, kNothing}},
        {"NormalPlate",
         DifficultyPlateColor("Normal"),
         {kNothing, kNormalRead, kNothing, kNothing, kNothing}},
        {"HardPlate",
         DifficultyPlateColor("Hard"),
         {kHardRead, kHardRead, kHardRead, kNothing, kNothing}},
        {"ElitePlate",
         DifficultyPlateColor("Elite"),
         {kNothing, kNothing, kNothing, kEliteRead, kNothing}},
        {"MasterPlate",
         DifficultyPlateColor("Master"),
         {kNothing, kNothing, kNothing, kNothing, kMasterRead}},
    };
    for (const PlateCase& c : cases) {
        for (std::size_t i = 0; i < std::size(kWords); ++i) {
            SCOPED_TRACE(std::string(c.name) + " " + kWords[i]);
            EXPECT_EQ(ReadLabel(kWords[i], c.plate, ProgramResources()), c.readings[i]);
        }
    }
}

// A game whose labels all share one plate, read with templates cut from those very labels:
// the letters alone tell Normal, Elite and Master, but the Easy template, searched first,
// takes the word Hard within the tolerance and allowance of the label tests, on every plate.
TEST(SharedPlate, OnOnePlateTheLettersCannotTellHardFromEasy) {
    const std::vector<Reading> expected = {kEasyRead, kNormalRead, kEasyRead, kEliteRead,
                                           kMasterRead};
    for (const char* plateOf : kWords) {
        const Color plate = DifficultyPlateColor(plateOf);
        const ResourceRegistry templates = TemplatesOnOnePlate(plate);
        for (std::size_t i = 0; i < std::size(kWords); ++i) {
            SCOPED_TRACE(std::string(plateOf) + " plate, " + kWords[i]);
            EXPECT_EQ(ReadLabel(kWords[i], plate, templates), expected[i]);
        }
    }
}

}  // namespace
}  // namespace tessaly
