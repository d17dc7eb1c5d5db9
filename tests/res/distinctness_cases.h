#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/image.h"
#include "match_counting.h"
#include "pictures/game_elements.h"

// Which template the reader searches with which rule, and what else can stand in the same
// search area. The rules are the reader's own (tolerance per channel, percent of pixels allowed
// to differ); the neighbours follow the reading order: anchors share the anchor search areas,
// the difficulty words share one label slot, Ok and Continue overlap, the dim and lit tool
// icons take turns in one place, the site's two wide buttons share slot 17, the mode dialog's
// two teal buttons stand side by side.
namespace tessaly::testing {

inline const std::map<int, SearchRule>& TemplateRules() {
    static const std::map<int, SearchRule> kRules = {
        {157, {25, 10}}, {177, {25, 10}}, {179, {75, 11}}, {180, {75, 11}}, {181, {75, 11}},
        {182, {65, 15}}, {184, {75, 10}}, {186, {65, 12}}, {188, {75, 11}}, {189, {75, 11}},
        {192, {75, 11}}, {193, {75, 11}}, {194, {7, 5}},   {195, {35, 10}}, {196, {35, 10}},
        {197, {35, 10}}, {198, {35, 10}}, {199, {35, 10}}, {200, {10, 10}}, {201, {75, 11}},
        {203, {35, 10}}, {204, {35, 10}}, {207, {10, 0}},  {208, {10, 10}}, {209, {25, 10}},
        {210, {55, 20}}, {211, {55, 20}}, {212, {55, 20}}, {213, {55, 20}}, {214, {55, 20}},
        {215, {55, 20}}, {216, {55, 20}}, {217, {55, 20}}, {218, {45, 10}}, {219, {45, 10}},
        {986, {55, 20}}, {987, {55, 20}}, {988, {45, 15}}, {989, {55, 20}}, {990, {55, 20}},
        {991, {55, 20}}, {992, {55, 20}},
    };
    return kRules;
}

// A whole element as it stands on screen.
struct Scene {
    std::string name;
    Image picture;
};

// The elements a template can meet: its own (where it must be found) and others (where it
// must not). Anchors and icons that are whole pictures stand for themselves.
inline std::map<std::string, Image> MakeScenes(const std::map<int, Image>& templates) {
    std::map<std::string, Image> scenes;
    for (const int id : {157, 177, 194, 200, 208, 209, 988, 180, 181, 182, 184, 186}) {
        scenes["picture " + std::to_string(id)] = templates.at(id);
    }
    for (const char* word : {"Easy", "Normal", "Hard", "Elite", "Master"}) {
        scenes[std::string("label ") + word] = DrawDifficultyLabel(word);
    }
    scenes["Ok button"] = DrawOkButton(false);
    scenes["Ok button light"] = DrawOkButton(true);
    scenes["Continue button"] = DrawContinueButton(false);
    scenes["Continue button light"] = DrawContinueButton(true);
    scenes["site CONTINUE"] = DrawSiteContinueButton();
    scenes["site BACK TO GAME"] = DrawSiteWideButton("BACK TO GAME");
    scenes["site CONTINUE GAME"] = DrawSiteWideButton("CONTINUE GAME");
    scenes["PLAY button"] = DrawPlayButton(false);
    scenes["PLAY button hover"] = DrawPlayButton(true);
    scenes["orange button"] = DrawOrangeButton(false);
    scenes["yellow button"] = DrawOrangeButton(true);
    scenes["teal-5"] = DrawTealButton(TealButton::Five, "Go", false);
    scenes["teal-5 light"] = DrawTealButton(TealButton::Five, "Go", true);
    scenes["teal-7"] = DrawTealButton(TealButton::Seven, "New game", false);
    scenes["teal-7 light"] = DrawTealButton(TealButton::Seven, "New game", true);
    scenes["teal-9"] = DrawTealButton(TealButton::Nine, "Go on", false);
    scenes["teal-9 light"] = DrawTealButton(TealButton::Nine, "Go on", true);
    scenes["navy button"] = DrawNavyButton({225, 35}, "Play again");
    return scenes;
}

struct Case {
    int templateId;
    std::string scene;
    bool found;  // whether the reader must find the template there
};

inline std::vector<Case> MakeCases() {
    std::vector<Case> cases;
    const auto expect = [&cases](std::initializer_list<int> ids,
                                 std::initializer_list<const char*> scenes, bool found) {
        for (const int id : ids) {
            for (const char* scene : scenes) {
                cases.push_back({id, scene, found});
            }
        }
    };
    // Each anchor in its own picture, and in no other anchor's or the home icon's.
    const int anchors[] = {157, 177, 194, 200, 208, 209, 988};
    for (const int id : anchors) {
        for (const int other : anchors) {
            cases.push_back({id, "picture " + std::to_string(other), id == other});
        }
    }
    // The difficulty words in one label slot.
    const std::pair<int, const char*> words[] = {{211, "label Easy"},
                                                 {212, "label Master"},
                                                 {213, "label Normal"},
                                                 {214, "label Elite"},
                                                 {215, "label Hard"}};
    for (const auto& [id, own] : words) {
        for (const auto& [otherId, scene] : words) {
            cases.push_back({id, scene, otherId == id});
        }
    }
    // Ok and Continue dialogs overlap.
    expect({218}, {"Ok button"}, true);
    expect({219}, {"Ok button light"}, true);
    expect({216}, {"Continue button"}, true);
    expect({217}, {"Continue button light"}, true);
    expect({218, 219}, {"Continue button", "Continue button light"}, false);
    expect({216, 217}, {"Ok button", "Ok button light"}, false);
    // Dim and lit tool icons in the same place must be told apart.
    expect({182}, {"picture 180", "picture 181"}, false);
    expect({180, 181}, {"picture 182"}, false);
    expect({186}, {"picture 184"}, false);
    expect({184}, {"picture 186"}, false);
    // The site's buttons.
    expect({986, 987}, {"site CONTINUE"}, true);
    expect({989, 990}, {"site BACK TO GAME"}, true);
    expect({991, 992}, {"site CONTINUE GAME"}, true);
    expect({989, 990}, {"site CONTINUE GAME"}, false);
    expect({991, 992}, {"site BACK TO GAME"}, false);
    // Bands of buttons are found on their buttons.
    expect({192}, {"orange button"}, true);
    expect({193}, {"yellow button"}, true);
    expect({195}, {"teal-9"}, true);
    expect({196}, {"teal-9 light"}, true);
    expect({198}, {"teal-7"}, true);
    expect({199}, {"teal-7 light"}, true);
    expect({203}, {"teal-5"}, true);
    expect({204}, {"teal-5 light"}, true);
    expect({197}, {"navy button"}, true);
    // The mode dialog's two teal buttons stand close enough for their areas to overlap.
    expect({203, 204}, {"teal-7", "teal-7 light"}, false);
    expect({198, 199}, {"teal-5", "teal-5 light"}, false);
    return cases;
}

}  // namespace tessaly::testing
