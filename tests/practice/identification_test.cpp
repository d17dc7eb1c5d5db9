// The solver identifies an Easy piece by its straight edges and by searching a 60 % thumbnail of
// the piece's middle in each cell of the 300 × 200 preview, in six passes of growing tolerance.
// These tests play that identification against the practice pictures and cuts, so a picture
// too plain to tell its cells apart shows up here rather than as a game the solver cannot win.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "practice/art/board_grid.h"
#include "practice/art/jigsaw.h"
#include "practice/art/picture_canvas.h"
#include "practice/art/puzzle_picture.h"

namespace tessaly {
namespace {

// The identification place's background; any colour far from the pictures' does.
constexpr Color kSideBackground = MakeColor(40, 70, 110);

Image Crop(const Image& source, const Rect& r) {
    Image out(r.Width(), r.Height());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (source.Contains(r.left + x, r.top + y)) {
                out.setPixel(x, y, source.pixel(r.left + x, r.top + y));
            }
        }
    }
    return out;
}

// The loose template rule: a placement matches while no more than percent % of the template's
// pixels differ by more than the tolerance in some channel.
bool MatchesLoosely(const Image& image, const Image& templ, int percent, int tolerance) {
    const auto allowance = static_cast<int>(static_cast<float>(percent) / 100.0f *
                                            static_cast<float>(templ.width() * templ.height()));
    for (int cy = 0; cy + templ.height() <= image.height(); ++cy) {
        for (int cx = 0; cx + templ.width() <= image.width(); ++cx) {
            int misses = 0;
            for (int y = 0; y < templ.height() && misses <= allowance; ++y) {
                for (int x = 0; x < templ.width() && misses <= allowance; ++x) {
                    const Color a = image.pixel(cx + x, cy + y);
                    const Color b = templ.pixel(x, y);
                    misses += std::abs(RedOf(a) - RedOf(b)) > tolerance ||
                              std::abs(GreenOf(a) - GreenOf(b)) > tolerance ||
                              std::abs(BlueOf(a) - BlueOf(b)) > tolerance;
                }
            }
            if (misses <= allowance) {
                return true;
            }
        }
    }
    return false;
}

struct StraightEdges {
    bool left;
    bool right;
    bool top;
    bool bottom;
};

StraightEdges ReadStraightEdges(const PieceMask& mask) {
    const auto column = [&](int x) {
        int n = 0;
        for (int y = 0; y < mask.height(); ++y) {
            n += mask.Contains(x, y);
        }
        return n;
    };
    const auto row = [&](int y) {
        int n = 0;
        for (int x = 0; x < mask.width(); ++x) {
            n += mask.Contains(x, y);
        }
        return n;
    };
    return {column(0) >= 58, column(mask.width() - 1) >= 58, row(0) >= 44,
            row(mask.height() - 1) >= 44};
}

// The cells the solver would find for a piece lying alone on the identification place, with
// every cell still open.
std::vector<int> Identify(const JigsawPiece& piece, const Image& preview) {
    Image loose(piece.bounds.Width(), piece.bounds.Height(), kSideBackground);
    DrawPiece(loose, piece, {0, 0});
    const Point c = RectCenter(0, 0, loose.width() - 1, loose.height() - 1);
    const Image crop = Crop(loose, {c.x - 12, c.y - 20, c.x + 12, c.y + 20});
    const Image thumbnail = ResampleByArea(crop, 15.0 / 25.0, 24.0 / 41.0, {15, 24}, 0);
    const StraightEdges edges = ReadStraightEdges(piece.mask);
    std::vector<int> matches;
    for (int pass = 0; pass < 6 && matches.empty(); ++pass) {
        for (int column = 0; column < 10; ++column) {
            for (int row = 0; row < 5; ++row) {
                if (edges.left != (column == 0) || edges.right != (column == 9) ||
                    edges.top != (row == 0) || edges.bottom != (row == 4)) {
                    continue;
                }
                const Image cell =
                    Crop(preview, {30 * column, 40 * row, 30 * column + 29, 40 * row + 39});
                if (MatchesLoosely(cell, thumbnail, 11 + pass, 30 + 5 * pass)) {
                    matches.push_back(BoardGrid::CellCode(column, row));
                }
            }
        }
    }
    return matches;
}

TEST(IdentificationTest, OnEasyNearlyEveryPieceMatchesOnlyItsOwnCell) {
    for (int index = 0; index < kPuzzlePictureCount; ++index) {
        const Image picture = MakePuzzlePicture(index, kEasy);
        const Image preview = MakePreview(picture);
        int unique = 0;
        int total = 0;
        for (int seed = 0; seed < 2; ++seed) {
            const CutLayout layout = MakeCutLayout(kEasy, static_cast<unsigned>(seed));
            for (const JigsawPiece& piece : CutJigsaw(picture, layout)) {
                const std::vector<int> cells = Identify(piece, preview);
                unique += cells.size() == 1 && cells.front() == piece.cell;
                ++total;
            }
        }
        EXPECT_GE(unique * 100, total * 95)
            << PuzzlePictureName(index) << ": " << unique << " of " << total << " unique";
    }
}

// The same search on a picture with no detail finds every cell alike: the check above would
// catch a plain picture.
TEST(IdentificationTest, APlainPictureCannotBeIdentified) {
    const Image picture(490, 325, MakeColor(120, 160, 200));
    const Image preview = MakePreview(picture);
    const std::vector<JigsawPiece> pieces = CutJigsaw(picture, MakeCutLayout(kEasy, 0));
    EXPECT_EQ(Identify(pieces[BoardGrid::CellCode(4, 2)], preview).size(), 24u);
    EXPECT_EQ(Identify(pieces[BoardGrid::CellCode(0, 0)], preview), std::vector<int>{0});
}

}  // namespace
}  // namespace tessaly
