#include "sheet_pictures.h"

#include <functional>

#include "pictures/game_elements.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_render.h"

namespace tessaly {
namespace {

std::vector<NamedPicture> GameElements() {
    std::vector<NamedPicture> out;
    for (const char* word : {"Easy", "Normal", "Hard", "Elite", "Master"}) {
        out.push_back({std::string("label_") + word, DrawDifficultyLabel(word)});
    }
    out.push_back({"button_ok", DrawOkButton(false)});
    out.push_back({"button_ok_light", DrawOkButton(true)});
    out.push_back({"button_continue", DrawContinueButton(false)});
    out.push_back({"button_continue_light", DrawContinueButton(true)});
    out.push_back({"button_teal5", DrawTealButton(TealButton::Five, "Go", false)});
    out.push_back({"button_teal7", DrawTealButton(TealButton::Seven, "New game", false)});
    out.push_back({"button_teal9", DrawTealButton(TealButton::Nine, "Go on", false)});
    out.push_back({"button_orange", DrawOrangeButton(false)});
    out.push_back({"button_navy", DrawNavyButton({225, 35}, "Play again")});
    out.push_back({"site_continue", DrawSiteContinueButton()});
    out.push_back({"site_back_to_game", DrawSiteWideButton("BACK TO GAME")});
    out.push_back({"site_continue_game", DrawSiteWideButton("CONTINUE GAME")});
    out.push_back({"button_play", DrawPlayButton(false)});
    return out;
}

}  // namespace

std::vector<NamedPicture> ContactSheetPictures() {
    const std::function<std::vector<NamedPicture>()> sources[] = {DrawAllPictures, GameElements};
    std::vector<NamedPicture> all;
    for (const auto& source : sources) {
        for (NamedPicture& p : source()) {
            all.push_back(std::move(p));
        }
    }
    return all;
}

std::vector<NamedPicture> PracticeScreenPictures() {
    std::vector<NamedPicture> screens;
    for (const CatalogScreen& screen : PracticeScreens()) {
        screens.push_back({"screen_" + screen.name, RenderScreen(screen.model)});
    }
    return screens;
}

}  // namespace tessaly
