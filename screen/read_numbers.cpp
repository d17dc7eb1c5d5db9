#include "screen/game_screen.h"

namespace tessaly {
namespace {

// Both numbers of the game-over screen, from the origin.
constexpr Rect kScoreArea{99, 190, 237, 217};
constexpr Rect kTokensArea{-181, -147, -108, -124};

}  // namespace

int GameScreen::ReadScoreNumber() {
    return ReadNumber(kScoreArea, kScoreNumberInk);
}

int GameScreen::ReadTokensNumber() {
    return ReadNumber(kTokensArea, kTokensNumberInk);
}

int GameScreen::ReadNumber(const Rect& offsets, const NumberInk& ink) {
    const TextRecog recognizer(capture_, glyphTable_, browserWindow_, kScoreFont);
    const Rect area{origin_.x + offsets.left, origin_.y + offsets.top, origin_.x + offsets.right,
                    origin_.y + offsets.bottom};
    return ParseDigits(recognizer.ReadText(area, ink.ink, ink.background, kNumberInkTolerance,
                                           kNumberGlyphStep, true));
}

}  // namespace tessaly
