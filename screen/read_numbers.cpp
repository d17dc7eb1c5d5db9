/*
 * Reads the score and token counts. Each one builds a text recognizer over the browser window's
 * capture in the score font, reads the ink-coloured digits in the number's fixed area, and parses
 * them into an integer.
 */
#include "screen/game_screen.h"

namespace tessaly {

int GameScreen::ReadScoreNumber() {
    return ReadNumber(game_layout::ScoreArea(origin_), kScoreNumberInk);
}

int GameScreen::ReadTokensNumber() {
    return ReadNumber(game_layout::TokensArea(origin_), kTokensNumberInk);
}

int GameScreen::ReadNumber(const Rect& area, const NumberInk& ink) {
    const TextRecog recognizer(capture_, glyphTable_, browserWindow_, kScoreFont);
    return ParseDigits(recognizer.ReadText(area, ink.ink, ink.background, kNumberInkTolerance,
                                           kNumberGlyphStep, true));
}

}  // namespace tessaly
