// Words the reader looks for, cut from the labels and buttons that show them. Each cut is
// placed relative to the caption's own position, so it follows the element's layout.
#include <string_view>
#include <vector>

#include "base/image_copy.h"
#include "pictures/game_elements.h"
#include "pictures/pictures.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

Image Cut(const Image& element, int left, int top, Size size) {
    return CopyArea(element, {left, top, left + size.width - 1, top + size.height - 1});
}

Rect Whole(const Image& image) {
    return {0, 0, image.width() - 1, image.height() - 1};
}

// The cut of the given size centred on the caption horizontally, starting `top` rows below the
// caption's cell.
Image CutCentred(const Image& element, std::string_view caption, const TextStyle& style, int top,
                 Size size) {
    const Point at = CaptionOrigin(Whole(element), caption, style);
    const int centre = at.x + TextWidth(caption, style) / 2;
    return Cut(element, centre - size.width / 2, at.y + top, size);
}

// The cut starting `left` pixels right of where the character `index` of the caption begins.
Image CutFromCharacter(const Image& element, std::string_view caption, const TextStyle& style,
                       std::size_t index, int left, int top, Size size) {
    const Point at = CaptionOrigin(Whole(element), caption, style);
    const int x = index == 0 ? at.x
                             : at.x + TextWidth(caption.substr(0, index), style) +
                                   (style.spacing < 0 ? 1 : style.spacing);
    return Cut(element, x + left, at.y + top, size);
}

constexpr Size kWordCut{43, 12};

}  // namespace

void AddLetteringPictures(std::vector<NamedPicture>& out) {
    const TextStyle word = WordStyle();
    out.push_back({std::to_string(ids::kPlayLettering),
                   CutCentred(DrawPlayButton(false), "PLAY", PlayStyle(), -2, {39, 15})});
    out.push_back({std::to_string(ids::kPlayLetteringHover),
                   CutCentred(DrawPlayButton(true), "PLAY", PlayStyle(), -2, {39, 15})});
    out.push_back({std::to_string(ids::kEasyLabel),
                   CutCentred(DrawDifficultyLabel("Easy"), "Easy", word, -1, kWordCut)});
    out.push_back(
        {std::to_string(ids::kMasterLabel),
         CutFromCharacter(DrawDifficultyLabel("Master"), "Master", word, 0, -1, 0, kWordCut)});
    out.push_back(
        {std::to_string(ids::kNormalLabel),
         CutFromCharacter(DrawDifficultyLabel("Normal"), "Normal", word, 1, -2, 0, kWordCut)});
    out.push_back({std::to_string(ids::kEliteLabel),
                   CutCentred(DrawDifficultyLabel("Elite"), "Elite", word, -1, kWordCut)});
    out.push_back({std::to_string(ids::kHardLabel),
                   CutCentred(DrawDifficultyLabel("Hard"), "Hard", word, -1, kWordCut)});
    for (const bool light : {false, true}) {
        out.push_back(
            {std::to_string(light ? ids::kContinueLight : ids::kContinue),
             CutFromCharacter(DrawContinueButton(light), "Continue", word, 2, -1, -1, {33, 13})});
    }
    for (const bool light : {false, true}) {
        out.push_back({std::to_string(light ? ids::kOkLight : ids::kOk),
                       CutCentred(DrawOkButton(light), "Ok", BigWordStyle(), -4, {31, 22})});
    }
    const Image siteContinue = DrawSiteContinueButton();
    out.push_back({std::to_string(ids::kContinueCapsCut),
                   CutCentred(siteContinue, "CONTINUE", SiteCapsStyle(), 2, {85, 8})});
    out.push_back({std::to_string(ids::kContinueCaps),
                   CutCentred(siteContinue, "CONTINUE", SiteCapsStyle(), -1, {76, 14})});
    const TextStyle small = SiteSmallStyle();
    const Image back = DrawSiteWideButton("BACK TO GAME");
    out.push_back({std::to_string(ids::kBackToGame),
                   CutFromCharacter(back, "BACK TO GAME", small, 1, -1, 0, {82, 9})});
    out.push_back({std::to_string(ids::kBackToGameLight),
                   CutFromCharacter(back, "BACK TO GAME", small, 1, -2, 0, {83, 9})});
    const Image continueGame = DrawSiteWideButton("CONTINUE GAME");
    out.push_back({std::to_string(ids::kContinueGame),
                   CutFromCharacter(continueGame, "CONTINUE GAME", small, 4, -3, 0, {78, 9})});
    out.push_back({std::to_string(ids::kContinueGameLight),
                   CutFromCharacter(continueGame, "CONTINUE GAME", small, 4, -6, 1, {83, 8})});
}

}  // namespace tessaly
