#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "base/resource_registry.h"
#include "board/game_layout.h"
#include "board_practice_scene.h"
#include "platform/fake/fake_desktop.h"
#include "scrape/capture.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

// The practice game's puzzle screen at every difficulty: all cells filled but three, one of
// them enclosed by placed pieces whose tabs reach into it, and two loose pieces in the trays.
class PracticeBoardTest : public ::testing::TestWithParam<int> {
  protected:
    PracticeBoardTest() : capture_(desktop_), content_(std::make_shared<PictureContent>(Image())) {
        window_ = desktop_.AddWindow({20, 10, 20 + 864, 10 + 708});
        desktop_.SetContent(window_, content_);
    }

    // Reads `now` against a reference taken from `emptyTable`, the way the reader does once
    // both references exist.
    void Read(const PracticeBoard& practice) {
        const Rect playArea = game_layout::PlayArea(practice.origin);
        content_->SetPicture(practice.emptyTable);
        ASSERT_TRUE(capture_.CaptureWindowFrame(window_));
        board_.ReferenceImage = CropBitmap(capture_.CurrentFrame(), playArea);
        content_->SetPicture(practice.now);
        ASSERT_TRUE(capture_.CaptureWindowFrame(window_));
        FindPieces({capture_, window_, practice.origin, resources_}, playArea, board_, display_);
    }

    FakeDesktop desktop_{1000, 800};
    FrameCapture capture_;
    std::shared_ptr<PictureContent> content_;
    WindowHandle window_ = kNoWindow;
    ResourceRegistry resources_;
    BoardModel board_;
    DisplayImage display_;
};

TEST_P(PracticeBoardTest, FindsTheLoosePiecesAndTheEmptyCells) {
    const int difficulty = GetParam();
    const int rows = difficulty == 0 ? 5 : difficulty % 2 == 1 ? 8 : 10;
    const std::vector<int> open = {0, 4 + 10 * 2, 9 + 10 * (rows - 1)};
    const PracticeBoard practice = MakePracticeBoard(difficulty, difficulty % 4, open);
    board_.Difficulty = difficulty;
    Read(practice);

    EXPECT_EQ(board_.OpenCells, practice.emptyCells);

    constexpr int kNear = 2;
    std::vector<bool> matched(board_.Pieces.size(), false);
    for (const PracticeBoard::LoosePiece& loose : practice.loose) {
        SCOPED_TRACE(testing::Message() << "loose piece of cell " << loose.cell);
        int found = 0;
        for (std::size_t i = 0; i < board_.Pieces.size(); ++i) {
            const mainType& piece = board_.Pieces[i];
            if (std::abs(piece.CenterX - loose.centre.x) > kNear ||
                std::abs(piece.CenterY - loose.centre.y) > kNear) {
                continue;
            }
            ++found;
            matched[i] = true;
            EXPECT_EQ(piece.LeftFlat, loose.leftFlat);
            EXPECT_EQ(piece.RightFlat, loose.rightFlat);
            EXPECT_EQ(piece.TopFlat, loose.topFlat);
            EXPECT_EQ(piece.BottomFlat, loose.bottomFlat);
            ASSERT_TRUE(piece.Image);
            EXPECT_EQ(piece.Image->size(), (Size{15, 24}));
        }
        EXPECT_EQ(found, 1) << "expected near " << loose.centre.x << "," << loose.centre.y;
    }
    // Whatever else changed is the placed pieces, read as blobs over the board.
    for (std::size_t i = 0; i < board_.Pieces.size(); ++i) {
        if (!matched[i]) {
            const Point centre{board_.Pieces[i].CenterX, board_.Pieces[i].CenterY};
            EXPECT_TRUE(PointInRect(practice.grid, centre)) << centre.x << "," << centre.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, PracticeBoardTest, ::testing::Values(0, 1, 2, 3, 4));

}  // namespace
}  // namespace tessaly
