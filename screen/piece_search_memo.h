#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "board/board_model.h"
#include "platform/desktop.h"

namespace tessaly {

class FrameCapture;

// A piece's picture: 25 x 41 around its centre before shrinking.
constexpr int kPiecePictureHalfWidth = 12;
constexpr int kPiecePictureHalfHeight = 20;

// Remembers the last piece search of the play area: the pieces, the open cells and the display
// picture it found, and the glow counted there. The search is a function of the frame's pixels
// in the play area and a margin around it (a piece's picture may reach past the edge), of the
// reference picture and of the difficulty; on a frame whose pixels there did not change
// (FrameCapture::UnchangedSince), with the same reference and difficulty, it finds the same.
class PieceSearchMemo {
  public:
    // The search's pictures of change: the play area against the reference, pixel by pixel,
    // so that a row of them depends on that row of the play area and of the reference alone.
    struct Difference {
        Image difference;  // unchanged pixels black
        Image mask;        // unchanged pixels black, changed ones white
        // Per row of the mask, 1 when it holds an unchanged pixel.
        std::vector<std::uint8_t> rowsWithUnchanged;
    };

    // What one search found, and what it was searched from.
    struct Found {
        std::vector<mainType> pieces;
        std::vector<int> openCells;
        Image display;
        std::optional<int> glow;  // counted in the play area, once asked for
    };

    // The kept search, when it was made on this area of a frame whose pixels there still
    // stand, from this reference and difficulty; then it stands for the current frame.
    Found* Recall(const FrameCapture& capture, WindowHandle window, const Rect& area,
                  const Image& reference, int difficulty);
    // The kept search's pictures of change, moved out, when they were made on this area from
    // this reference; with the number of the frame they stand for.
    std::optional<std::pair<Difference, std::uint64_t>> TakeDifference(WindowHandle window,
                                                                       const Rect& area,
                                                                       const Image& reference);
    // Keeps a search just made on the current frame. `sameReference`: the reference is known
    // to be the one kept (TakeDifference gave its pictures).
    void Keep(const FrameCapture& capture, WindowHandle window, const Rect& area,
              const Image& reference, int difficulty, Found found, Difference difference,
              bool sameReference);
    // The kept search when it stands for the current frame (made or recalled on it) and this
    // area: the glow of the frame's play area may be kept in it.
    Found* OfThisFrame(const FrameCapture& capture, WindowHandle window, const Rect& area);
    void Forget() { kept_.reset(); }
    std::uint64_t Hits() const { return hits_; }
    // Searches that brought the last one's pictures of change up to date instead of making
    // them whole.
    std::uint64_t DifferencesTaken() const { return differencesTaken_; }

  private:
    struct Kept {
        WindowHandle window;
        Rect area;
        std::uint64_t frame;
        Image reference;
        int difficulty;
        Found found;
        std::optional<Difference> difference;
    };
    std::optional<Kept> kept_;
    std::uint64_t hits_ = 0;
    std::uint64_t differencesTaken_ = 0;
};

// The frame's area a piece search of the play area reads: the play area and the margin its
// pieces' pictures may reach.
Rect PieceSearchReach(const Rect& playArea);

}  // namespace tessaly
