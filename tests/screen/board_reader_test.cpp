/*
 * Tests for the board reader's top-level read, its reference capture, its pickup points and the
 * two ways of forgetting a puzzle. BoardReadTest paints flat colours or 40 × 40 pieces onto a
 * BoardScene, captures it and calls ReadBoard, which depends on BuildPickupPoints having filled
 * PickupPoints and PickupDone. The first read with pickup point 2 done takes ReferenceImage, and a
 * later read with the last point done takes ReferenceImage2. With both references in place, reads
 * find pieces, decide PiecesGathered and track the glow count. ResetBoard and DropPieces are
 * checked field by field against a board in which every field has been moved from its start value.
 */
#include "screen/board_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/game_layout.h"
#include "board_test_scene.h"

namespace tessaly {
namespace {

constexpr Color kTable = MakeColor(120, 90, 60);
constexpr Color kPiece = MakeColor(200, 180, 40);
constexpr Color kGlow = 0xEAFF00;  // red 0, green 255, blue 234

const Rect kPlay = game_layout::PlayArea(BoardScene::kOrigin);

// Rect edges are inclusive: 807 − 177 + 1 = 631 and 596 − 61 + 1 = 536.
TEST(PlayAreaTest, SitsAtTheOriginsOffsetsAndMeasures631By536) {
    EXPECT_EQ(kPlay, (Rect{177, 61, 807, 596}));
    EXPECT_EQ(kPlay.Width(), 631);
    EXPECT_EQ(kPlay.Height(), 536);
}

// Existing points and flags are replaced, not extended: the single old point and the two true
// flags give way to 17 points, none of them done.
TEST(BuildPickupPointsTest, SeventeenUndonePointsFromTheOrigin) {
    BoardModel board;
    board.PickupPoints = {{1, 1}};
    board.PickupDone = {true, true};
    BuildPickupPoints({200, 600}, board);
    ASSERT_EQ(board.PickupPoints.size(), 17u);
    EXPECT_EQ(board.PickupPoints[0], (Point{764, 222}));
    EXPECT_EQ(board.PickupPoints[2], (Point{762, 499}));
    EXPECT_EQ(board.PickupPoints[12], (Point{543, 418}));
    EXPECT_EQ(board.PickupPoints[16], (Point{827, 179}));
    EXPECT_EQ(board.PickupDone, std::vector<bool>(17, false));
}

class BoardReadTest : public ::testing::Test {
  protected:
    // Fills the whole scene, so the play area shows a single colour, then reads.
    void PaintAndRead(Color colour) {
        scene_.Fill(colour);
        scene_.Capture();
        ReadBoard(scene_.Context(), board_, display_);
    }
    static Image PlayPicture(Color colour) { return Image(kPlay.Width(), kPlay.Height(), colour); }

    // Both references show the empty table, so whatever is painted on it later is a piece.
    void StartSolving() {
        // With every pickup done and both references set, ReadBoard goes straight to comparing the
        // table picture for pieces.
        BuildPickupPoints(BoardScene::kOrigin, board_);
        board_.PickupDone.assign(board_.PickupDone.size(), true);
        board_.ReferenceImage = PlayPicture(kTable);
        board_.ReferenceImage2 = PlayPicture(kTable);
        scene_.Fill(kTable);
    }
    void PaintPieceAt(Point centre) {
        // Inclusive corners make the piece 40 × 40, comfortably more than the 25 pixels a blob
        // must exceed in each direction.
        scene_.FillRect({centre.x - 20, centre.y - 20, centre.x + 19, centre.y + 19}, kPiece);
    }
    // Glow pixels in a patch too small to be a piece.
    void PaintGlow(int count) {
        for (int i = 0; i < count; ++i) {
            // Rows of 20 pixels start at 250,500, so even 176 glow pixels take only 9 rows.
            scene_.SetPixel({250 + i % 20, 500 + i / 20}, kGlow);
        }
    }
    void Read() {
        scene_.Capture();
        ReadBoard(scene_.Context(), board_, display_);
    }

    BoardScene scene_;
    BoardModel board_;
    DisplayImage display_;
};

TEST_F(BoardReadTest, ReferencesFollowTheThirdAndTheLastPickup) {
    BuildPickupPoints(BoardScene::kOrigin, board_);
    const Color first = MakeColor(10, 20, 30);
    const Color later = MakeColor(40, 50, 60);
    const Color second = MakeColor(70, 80, 90);

    // No pickup is done yet, so no reference is taken, while the display still shows each read's
    // play area.
    PaintAndRead(kTable);
    EXPECT_TRUE(board_.ReferenceImage.empty());
    EXPECT_EQ(display_.area, kPlay);
    EXPECT_EQ(display_.picture, PlayPicture(kTable)) << "the display follows the play area";

    // Pickup point 2, the third one, being done makes this read's play area the first reference.
    board_.PickupDone[2] = true;
    PaintAndRead(first);
    EXPECT_EQ(board_.ReferenceImage, PlayPicture(first));
    EXPECT_TRUE(board_.ReferenceImage2.empty());

    PaintAndRead(later);
    EXPECT_EQ(board_.ReferenceImage, PlayPicture(first)) << "exactly one first reference";
    EXPECT_TRUE(board_.ReferenceImage2.empty());
    EXPECT_EQ(display_.picture, PlayPicture(later));

    // Once the last point is done, ReferenceImage2 is taken from this read, and ReferenceImage
    // takes it too except for its right-most 150 columns.
    board_.PickupDone.back() = true;
    PaintAndRead(second);
    EXPECT_EQ(board_.ReferenceImage2, PlayPicture(second));
    // With a width of 631 the filled rectangle ends at column 480, so columns 481 to 630 keep the
    // first picture.
    Image merged = PlayPicture(first);
    merged.FillRect({0, 0, kPlay.Width() - 151, kPlay.Height() - 1}, second);
    EXPECT_EQ(board_.ReferenceImage, merged) << "the right-most 150 columns keep the first";
    EXPECT_EQ(display_.picture, PlayPicture(later)) << "no display refresh once both exist";
    EXPECT_TRUE(board_.Pieces.empty());
}

// A read takes at most one reference: with all points done, the first read takes ReferenceImage
// and only the next read takes ReferenceImage2.
TEST_F(BoardReadTest, AllPickupsDoneAtOnceTakeOneReferencePerRead) {
    BuildPickupPoints(BoardScene::kOrigin, board_);
    board_.PickupDone.assign(board_.PickupDone.size(), true);
    PaintAndRead(MakeColor(1, 2, 3));
    EXPECT_FALSE(board_.ReferenceImage.empty());
    EXPECT_TRUE(board_.ReferenceImage2.empty());
    EXPECT_TRUE(display_.picture.empty()) << "the last point is done: no display refresh";
    PaintAndRead(MakeColor(4, 5, 6));
    EXPECT_FALSE(board_.ReferenceImage2.empty());
}

TEST_F(BoardReadTest, NoReferenceWithoutPickupPoints) {
    // Done flags with no pickup points take no reference and leave the display empty.
    board_.PickupDone = {true, true, true};
    PaintAndRead(kTable);
    EXPECT_TRUE(board_.ReferenceImage.empty());
    EXPECT_TRUE(display_.picture.empty());
}

// Gathered means every piece centre lies inside TrayRectC; with no pieces at all the board counts
// as gathered.
TEST_F(BoardReadTest, PiecesGatheredWhenNoPieceLiesOutsideTrayC) {
    struct Case {
        const char* name;
        std::vector<Point> pieces;
        bool gathered;
    };
    const Case cases[] = {
        {"all inside", {{600, 400}, {700, 520}}, true},
        {"one outside", {{600, 400}, {300, 200}}, false},
        {"none", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case keeps the previous case's references, pieces and flags from
        // carrying over.
        board_ = BoardModel{};
        // The tray is set before StartSolving, which builds only pickup points and references and
        // leaves Regions alone.
        board_.Regions.TrayRectC = {500, 300, 800, 590};
        StartSolving();
        for (const Point& centre : c.pieces) {
            PaintPieceAt(centre);
        }
        Read();
        EXPECT_EQ(board_.Pieces.size(), c.pieces.size());
        EXPECT_EQ(board_.PiecesGathered, c.gathered);
    }
}

TEST_F(BoardReadTest, GlowCountedAgainstTheBaselineTakenWhileAPieceSitsAtTheSide) {
    struct Case {
        int change;
        bool changed;
    };
    // GreenChanged is set only when the count moves more than 75 away from the baseline in either
    // direction: ±76 sets it, while 75 and 0 do not.
    for (const Case c : {Case{75, false}, Case{76, true}, Case{-76, true}, Case{0, false}}) {
        SCOPED_TRACE(c.change);
        board_ = BoardModel{};
        // It starts out true to show that the baseline read clears it.
        board_.GreenChanged = true;
        board_.Regions.SideRectE = {200, 100, 350, 300};
        StartSolving();
        // The centre 270,200 lies inside SideRectE {200, 100, 350, 300}, so this read sets
        // GreenBaseline to the 100 glow pixels.
        PaintPieceAt({270, 200});
        PaintGlow(100);
        Read();
        EXPECT_FALSE(board_.GreenChanged);
        EXPECT_EQ(board_.GreenBaseline, 100);

        // StartSolving refills the table, wiping out the first piece and its glow before the
        // second scene is painted.
        StartSolving();
        // 450,200 lies right of SideRectE, so this read compares against the baseline without
        // taking a new one.
        PaintPieceAt({450, 200});
        PaintGlow(100 + c.change);
        Read();
        EXPECT_EQ(board_.GreenChanged, c.changed);
        EXPECT_EQ(board_.GreenBaseline, 100) << "the baseline waits for a piece at the side";
    }
}

// kNoMove is the cleared move and kOldMove a move left over from before; the tests expect
// CurrentMove to be cleared only when pieces were known.
constexpr MoveRecord kNoMove{};
constexpr MoveRecord kOldMove{1, 2, 3, 4};

// A board with every field away from its start value.
BoardModel BusyBoard(bool piecesKnown) {
    BoardModel board;
    if (piecesKnown) {
        board.Pieces.resize(2);
    }
    board.OpenCells = {3, 14};
    board.PickupPoints = {{5, 6}};
    board.PickupDone = {true};
    board.ListPoints = {{7, 8}};
    board.PuzzleStarted = true;
    board.PiecesGathered = true;
    board.GreenChanged = true;
    board.GreenBaseline = 321;
    board.Difficulty = kMaster;
    board.StartSnapshot = Image(3, 2, 0x010101);
    board.ReferenceImage = Image(4, 4, 0x020202);
    board.ReferenceImage2 = Image(4, 4, 0x030303);
    board.TraySwapped = true;
    board.CurrentMove = kOldMove;
    board.FallbackMode = true;
    return board;
}

// ResetBoard clears the references, pickup state, pieces and puzzle flags but keeps the start
// snapshot, open cells, list points, difficulty and glow state; it counts one BoardReset and one
// PieceDrop.
TEST(ResetBoardTest, ClearsThePuzzleAndKeepsWhatOutlivesIt) {
    for (const bool piecesKnown : {true, false}) {
        SCOPED_TRACE(piecesKnown ? "pieces known" : "no pieces");
        BoardModel board = BusyBoard(piecesKnown);
        ResetBoard(board);
        EXPECT_TRUE(board.ReferenceImage.empty());
        EXPECT_TRUE(board.ReferenceImage2.empty());
        EXPECT_TRUE(board.PickupPoints.empty());
        EXPECT_TRUE(board.PickupDone.empty());
        EXPECT_TRUE(board.Pieces.empty());
        EXPECT_FALSE(board.TraySwapped);
        EXPECT_FALSE(board.PuzzleStarted);
        EXPECT_FALSE(board.PiecesGathered);
        EXPECT_FALSE(board.FallbackMode);
        EXPECT_EQ(board.CurrentMove, piecesKnown ? kNoMove : kOldMove);
        // Counted, so that a search started before can tell its result came late.
        EXPECT_EQ(board.BoardResets, 1u);
        EXPECT_EQ(board.PieceDrops, 1u);

        // A second BusyBoard supplies the values the reset board started with, because the first
        // one was changed in place.
        const BoardModel before = BusyBoard(piecesKnown);
        EXPECT_EQ(board.StartSnapshot, before.StartSnapshot);
        EXPECT_EQ(board.OpenCells, before.OpenCells);
        EXPECT_EQ(board.ListPoints, before.ListPoints);
        EXPECT_EQ(board.Difficulty, kMaster);
        EXPECT_EQ(board.GreenBaseline, 321);
        EXPECT_TRUE(board.GreenChanged);
    }
}

// DropPieces is the narrower reset: the pieces, the fallback mode and, when pieces were known, the
// current move are cleared, while the references, pickup state and puzzle flags stay; only
// PieceDrops is counted.
TEST(DropPiecesTest, DropsPiecesAndMoveButKeepsTheBoard) {
    for (const bool piecesKnown : {true, false}) {
        SCOPED_TRACE(piecesKnown ? "pieces known" : "no pieces");
        BoardModel board = BusyBoard(piecesKnown);
        DropPieces(board);
        EXPECT_TRUE(board.Pieces.empty());
        EXPECT_FALSE(board.FallbackMode);
        EXPECT_EQ(board.CurrentMove, piecesKnown ? kNoMove : kOldMove);
        EXPECT_EQ(board.PieceDrops, 1u);
        EXPECT_EQ(board.BoardResets, 0u);

        const BoardModel before = BusyBoard(piecesKnown);
        EXPECT_EQ(board.ReferenceImage, before.ReferenceImage);
        EXPECT_EQ(board.ReferenceImage2, before.ReferenceImage2);
        EXPECT_EQ(board.PickupPoints, before.PickupPoints);
        EXPECT_EQ(board.PickupDone, before.PickupDone);
        EXPECT_TRUE(board.PuzzleStarted);
        EXPECT_TRUE(board.PiecesGathered);
        EXPECT_TRUE(board.TraySwapped);
    }
}

}  // namespace
}  // namespace tessaly
