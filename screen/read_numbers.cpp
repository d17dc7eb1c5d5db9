#include "screen/game_screen.h"

namespace tessaly {
namespace {

// Both numbers of the game-over screen, from the origin.
constexpr Rect kScoreArea{99, 190, 237, 217};
constexpr Rect kTokensArea{-181, -147, -108, -124};
constexpr Color kScoreInk = MakeColor(36, 35, 35);
constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kBlack = MakeColor(0, 0, 0);
constexpr int kInkTolerance = 25;
constexpr int kGlyphStep = 1;

}  // namespace

int GameScreen::ReadScoreNumber() {
    return ReadNumber(kScoreArea, kScoreInk, kWhite);
}

int GameScreen::ReadTokensNumber() {
    return ReadNumber(kTokensArea, kWhite, kBlack);
}

int GameScreen::ReadNumber(const Rect& offsets, Color ink, Color background) {
    const TextRecog recognizer(capture_, glyphTable_, browserWindow_, kScoreFont);
    const Rect area{origin_.x + offsets.left, origin_.y + offsets.top, origin_.x + offsets.right,
                    origin_.y + offsets.bottom};
    return ParseDigits(recognizer.ReadText(area, ink, background, kInkTolerance, kGlyphStep, true));
}

}  // namespace tessaly
