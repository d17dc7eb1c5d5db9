#include <gtest/gtest.h>

#include <string>

#include "game_scene.h"
#include "practice/art/digit_font.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

constexpr Point kOrigin{300, 420};

struct NumberCase {
    const char* text;
    DigitStyle scoreStyle;
    DigitStyle tokensStyle;
};

// The game-over screen: the score in near-black on white below the origin, the tokens in white
// on black above and left of it.
TEST(ReadNumbersTest, ScoreAndTokensOfTheGameOverScreen) {
    for (const NumberCase c :
         {NumberCase{"40312", DigitStyle::kScore, DigitStyle::kTokens},
          NumberCase{"987", DigitStyle::kScoreBold, DigitStyle::kTokensBold}}) {
        GameScene scene;
        scene.Put(shown::kBrightBall, BallFor(kOrigin));
        const Point o = kOrigin;
        scene.Paint({o.x + 99, o.y + 190, o.x + 237, o.y + 217}, MakeColor(255, 255, 255));
        DrawDigitText(scene.picture(), At(o, 110, 197), c.text, c.scoreStyle,
                      MakeColor(36, 35, 35));
        scene.Paint({o.x - 181, o.y - 147, o.x - 108, o.y - 124}, MakeColor(0, 0, 0));
        DrawDigitText(scene.picture(), At(o, -175, -140), c.text, c.tokensStyle,
                      MakeColor(255, 255, 255));
        scene.Show();
        ASSERT_EQ(scene.TicksToFind(), 3);

        const int expected = std::stoi(c.text);
        EXPECT_EQ(scene.screen().ReadScoreNumber(), expected) << c.text;
        EXPECT_EQ(scene.screen().ReadTokensNumber(), expected) << c.text;
    }
}

}  // namespace
}  // namespace tessaly
