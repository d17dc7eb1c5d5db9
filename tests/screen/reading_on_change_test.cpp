// Reading on change against reading every frame, tick by tick, on practice screens: while the
// screen stands still the reader answers from memory, and whatever moves (the frame, the board
// the rest of the program writes, the user's button) brings a read that gives the same answer a
// full read gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_scene.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "scrape/capture.h"
#include "screen/board_reader.h"
#include "screen/game_screen.h"

namespace tessaly {
namespace {

// A practice screen in a browser window, read the way a test case says.
class PracticeScene : public GameScene {
  public:
    PracticeScene(const char* screenName, ReadingMode mode)
        : GameScene({40, 20, 40 + kBrowserWindowWidth, 20 + kBrowserWindowHeight}) {
        const CatalogScreen& page = *FindPracticeScreen(screenName);
        picture() = ShowInBrowser(RenderScreen(page.model));
        Show();
        board().PuzzleStarted = page.phase.puzzleStarted;
        board().PiecesGathered = page.phase.piecesGathered;
        board().Difficulty = page.phase.difficulty;
        screen().SetReadingMode(mode);
        located_ = TicksToFind() != 0;
    }
    bool located() const { return located_; }

  private:
    bool located_ = false;
};

// Both readers' results after one more tick must match in everything the program uses.
void ExpectSameReading(PracticeScene& every, PracticeScene& onChange, const std::string& every1,
                       const std::string& onChange1) {
    EXPECT_EQ(onChange1, every1);
    EXPECT_EQ(onChange.screen().LayoutCode(), every.screen().LayoutCode());
    EXPECT_EQ(onChange.screen().GetOrigin(), every.screen().GetOrigin());
    EXPECT_EQ(onChange.screen().SlotRects(), every.screen().SlotRects());
    const BoardModel& a = every.board();
    const BoardModel& b = onChange.board();
    EXPECT_EQ(b.PuzzleStarted, a.PuzzleStarted);
    EXPECT_EQ(b.PiecesGathered, a.PiecesGathered);
    EXPECT_EQ(b.Difficulty, a.Difficulty);
    EXPECT_EQ(b.OpenCells, a.OpenCells);
    EXPECT_EQ(b.PickupPoints, a.PickupPoints);
    EXPECT_EQ(b.ListPoints, a.ListPoints);
    ASSERT_EQ(b.Pieces.size(), a.Pieces.size());
    for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
        EXPECT_EQ(b.Pieces[i].CenterX, a.Pieces[i].CenterX);
        EXPECT_EQ(b.Pieces[i].CenterY, a.Pieces[i].CenterY);
        EXPECT_EQ(b.Pieces[i].GreenCount, a.Pieces[i].GreenCount);
    }
    EXPECT_TRUE(b.StartSnapshot == a.StartSnapshot);
    EXPECT_TRUE(b.ReferenceImage == a.ReferenceImage);
    EXPECT_TRUE(b.ReferenceImage2 == a.ReferenceImage2);
    EXPECT_EQ(b.CurrentMove, a.CurrentMove);
    EXPECT_EQ(b.PieceDrops, a.PieceDrops);
    EXPECT_EQ(b.BoardResets, a.BoardResets);
    EXPECT_TRUE(onChange.screen().DisplayImage().picture == every.screen().DisplayImage().picture);
}

struct Tick {
    std::string every;
    std::string onChange;
};

Tick ReadBoth(PracticeScene& every, PracticeScene& onChange) {
    return {every.screen().ReadScreen(), onChange.screen().ReadScreen()};
}

// Still screens: from the fourth tick on the answer comes from memory (the first keeps the
// frame, the second the state, the third finds it unchanged), and it, the board and
// the reset and drop counts stay what reading every frame gives.
TEST(ReadingOnChange, AStillScreenIsReadThriceThenAnsweredFromMemory) {
    for (const char* name : {"lobby", "puzzle_normal_solving", "break_dialog", "game_over",
                             "pictures", "mode_dialog"}) {
        SCOPED_TRACE(name);
        PracticeScene every(name, ReadingMode::kEveryFrame);
        PracticeScene onChange(name, ReadingMode::kOnChange);
        ASSERT_TRUE(every.located() && onChange.located());
        for (int tick = 0; tick < 6; ++tick) {
            const Tick read = ReadBoth(every, onChange);
            ExpectSameReading(every, onChange, read.every, read.onChange);
        }
        EXPECT_EQ(onChange.screen().RepeatedReads(), 3u);
        EXPECT_EQ(every.screen().RepeatedReads(), 0u);
    }
}

struct Disturbance {
    const char* name;
    // Applied to both scenes between two ticks.
    std::function<void(PracticeScene&)> apply;
};

void PaintInPlayArea(PracticeScene& scene) {
    const Rect play = game_layout::PlayArea(scene.screen().GetOrigin());
    scene.Paint({play.left + 200, play.top + 150, play.left + 260, play.top + 200}, 0x3060C0);
}

// After each disturbance of a still puzzle screen the reader reads again (nothing from memory)
// and agrees with the full reader, that tick and the next ones.
TEST(ReadingOnChange, WhatMovesBringsAReadThatAgreesWithAFullRead) {
    const Disturbance disturbances[] = {
        {"the frame changes", PaintInPlayArea},
        {"the program starts a new puzzle", [](PracticeScene& s) { ResetBoard(s.board()); }},
        {"the solver chooses a move",
         [](PracticeScene& s) {
             s.board().CurrentMove = {300, 400, 350, 200};
         }},
        {"the tray changes sides", [](PracticeScene& s) { s.board().TraySwapped = true; }},
        {"the board pictures are taken",
         [](PracticeScene& s) {
             const Image board = CropBitmap(s.screen().CurrentFrame(),
                                            game_layout::PlayArea(s.screen().GetOrigin()));
             s.board().ReferenceImage = board;
             s.board().ReferenceImage2 = board;
         }},
        {"the difficulty is forgotten", [](PracticeScene& s) { s.board().Difficulty = kEasy; }},
    };
    for (const Disturbance& disturbance : disturbances) {
        SCOPED_TRACE(disturbance.name);
        PracticeScene every("puzzle_normal_solving", ReadingMode::kEveryFrame);
        PracticeScene onChange("puzzle_normal_solving", ReadingMode::kOnChange);
        ASSERT_TRUE(every.located() && onChange.located());
        for (int tick = 0; tick < 4; ++tick) {
            ReadBoth(every, onChange);
        }
        const std::uint64_t repeated = onChange.screen().RepeatedReads();
        ASSERT_EQ(repeated, 1u) << "the screen did not stand still before the disturbance";

        disturbance.apply(every);
        disturbance.apply(onChange);
        Tick read = ReadBoth(every, onChange);
        EXPECT_EQ(onChange.screen().RepeatedReads(), repeated);
        ExpectSameReading(every, onChange, read.every, read.onChange);
        for (int tick = 0; tick < 3; ++tick) {
            read = ReadBoth(every, onChange);
            ExpectSameReading(every, onChange, read.every, read.onChange);
        }
    }
}

// The user's button down for a tick: nothing is read, and the tick after it reads afresh,
// though the frame is the same.
TEST(ReadingOnChange, ATickUnderTheUsersButtonIsNotRemembered) {
    PracticeScene every("puzzle_normal_solving", ReadingMode::kEveryFrame);
    PracticeScene onChange("puzzle_normal_solving", ReadingMode::kOnChange);
    ASSERT_TRUE(every.located() && onChange.located());
    for (int tick = 0; tick < 4; ++tick) {
        ReadBoth(every, onChange);
    }
    ASSERT_EQ(onChange.screen().RepeatedReads(), 1u);
    for (PracticeScene* scene : {&every, &onChange}) {
        scene->desktop().SetUserButton(virtual_keys::kLeftButton, true);
    }
    Tick read = ReadBoth(every, onChange);
    ExpectSameReading(every, onChange, read.every, read.onChange);
    for (PracticeScene* scene : {&every, &onChange}) {
        scene->desktop().SetUserButton(virtual_keys::kLeftButton, false);
    }
    const std::uint64_t repeated = onChange.screen().RepeatedReads();
    read = ReadBoth(every, onChange);
    EXPECT_EQ(onChange.screen().RepeatedReads(), repeated);
    ExpectSameReading(every, onChange, read.every, read.onChange);
}

struct AreaChange {
    const char* name;
    std::function<void(PracticeScene&)> apply;
    bool pieceSearchRecalled;
    // Run again from the last search's pictures of change, only its changed rows redone.
    bool pieceSearchPartial;
};

void TakeBoardPictures(PracticeScene& scene) {
    const Image board = CropBitmap(scene.screen().CurrentFrame(),
                                   game_layout::PlayArea(scene.screen().GetOrigin()));
    scene.board().ReferenceImage = board;
    scene.board().ReferenceImage2 = board;
}

// A change of part of the frame: the slot tests and the piece search whose areas it missed
// answer from memory, the rest run again, and the reading is the full reader's.
TEST(ReadingOnChange, OnlyTheSearchesOfChangedAreasRunAgain) {
    const auto paintBeside = [](int dx, int dy) {
        // One pixel beside the play area, dx and dy outward from its bottom right corner.
        return [dx, dy](PracticeScene& s) {
            const Rect play = game_layout::PlayArea(s.screen().GetOrigin());
            const Point p{play.right + dx, play.bottom + dy};
            s.Paint({p.x, p.y, p.x + 1, p.y + 1}, 0x3060C0);
        };
    };
    const AreaChange changes[] = {
        {"a piece comes",
         [](PracticeScene& s) {
             const Rect play = game_layout::PlayArea(s.screen().GetOrigin());
             s.Paint({play.left + 400, play.top + 300, play.left + 450, play.top + 350}, 0xC03060);
         },
         false, true},
        {"the grid button lights",
         [](PracticeScene& s) {
             const Rect grid = s.screen().SlotRects()[13];
             s.Paint({grid.left + 2, grid.top + 2, grid.left + 6, grid.top + 6}, 0xF0F0F0);
         },
         true, false},
        {"a corner of the window",
         [](PracticeScene& s) {
             s.Paint({2, 2, 4, 4}, 0x102030);
         },
         true, false},
        // A piece at the edge shows in a picture that reaches past the play area.
        {"within a piece picture's reach of the play area", paintBeside(10, 15), false, true},
        {"beyond that reach", paintBeside(kPiecePictureHalfWidth + 1, 0), true, false},
        {"the board pictures are taken again",
         [](PracticeScene& s) {
             s.Paint({2, 2, 4, 4}, 0x102030);
             TakeBoardPictures(s);
             s.board().ReferenceImage.setPixel(5, 5, 0x000001);
         },
         false, false},
    };
    for (const AreaChange& change : changes) {
        SCOPED_TRACE(change.name);
        PracticeScene every("puzzle_normal_solving", ReadingMode::kEveryFrame);
        PracticeScene onChange("puzzle_normal_solving", ReadingMode::kOnChange);
        ASSERT_TRUE(every.located() && onChange.located());
        TakeBoardPictures(every);
        TakeBoardPictures(onChange);
        PaintInPlayArea(every);  // a piece to find
        PaintInPlayArea(onChange);
        for (int tick = 0; tick < 2; ++tick) {
            ReadBoth(every, onChange);
        }
        ASSERT_FALSE(every.board().Pieces.empty());
        const std::uint64_t slotTests = onChange.screen().RecalledTemplateSearches();
        const std::uint64_t pieceSearches = onChange.screen().RecalledPieceSearches();
        const std::uint64_t partialSearches = onChange.screen().PartialPieceSearches();

        change.apply(every);
        change.apply(onChange);
        const Tick read = ReadBoth(every, onChange);
        ExpectSameReading(every, onChange, read.every, read.onChange);
        EXPECT_GT(onChange.screen().RecalledTemplateSearches(), slotTests);
        EXPECT_EQ(onChange.screen().RecalledPieceSearches(),
                  pieceSearches + (change.pieceSearchRecalled ? 1 : 0));
        EXPECT_EQ(onChange.screen().PartialPieceSearches(),
                  partialSearches + (change.pieceSearchPartial ? 1 : 0));
        EXPECT_EQ(
            every.screen().RecalledTemplateSearches() + every.screen().RecalledPieceSearches(), 0u);
    }
}

}  // namespace
}  // namespace tessaly
