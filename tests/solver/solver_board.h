#pragma once

// Boards for the solver's tests: the puzzle screen's regions for a game origin of (1000, 600),
// pieces, and 300 × 200 start snapshots whose cells are told apart by their pixels.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/image.h"
#include "board/board_model.h"

namespace tessaly::solver_test {

// A state string with the given positions marked present.
inline std::string State(std::initializer_list<int> marked = {}) {
    std::string state(31, '.');
    for (const int position : marked) {
        state[static_cast<std::size_t>(position)] = 'X';
    }
    return state;
}

// Board (1124, 215) – (1618, 543); tray A left of it, tray C, side areas D and E above it.
inline BoardRegions ScreenRegions() {
    BoardRegions r;
    r.BoardOrigin = {1124, 215};
    r.TrayRectA = {1075, 96, 1143, 177};
    r.BoardRect = {1124, 215, 1618, 543};
    r.TrayRectC = {1631, 103, 1708, 178};
    r.SideRectD = {1662, 95, 1709, 163};
    r.SideRectE = {1458, 103, 1577, 184};
    return r;
}

constexpr Point kInTrayA{1100, 130};
constexpr Point kInTrayC{1660, 140};
constexpr Point kInSideE{1500, 150};
// The centres of the regions the search sends pieces to.
constexpr Point kTrayCCentre{1670, 141};
constexpr Point kSideECentre{1518, 144};
constexpr Point kBoardCentre{1371, 379};

struct Flats {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

inline mainType PieceAt(Point centre, std::shared_ptr<const Image> picture = nullptr,
                        Flats flats = {}) {
    mainType piece;
    piece.Image = std::move(picture);
    piece.CenterX = centre.x;
    piece.CenterY = centre.y;
    piece.LeftFlat = flats.left;
    piece.RightFlat = flats.right;
    piece.TopFlat = flats.top;
    piece.BottomFlat = flats.bottom;
    return piece;
}

inline std::vector<int> CellRange(int count) {
    std::vector<int> cells;
    for (int code = 0; code < count; ++code) {
        cells.push_back(code);
    }
    return cells;
}

// Random channels in 0..199, so a colour can be shifted by up to 56 without clipping. Two
// different places of such a picture never agree within the loosest pass.
inline Image NoiseSnapshot(std::uint32_t seed = 1) {
    Image image(300, 200);
    std::minstd_rand rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < Image::kBytesPerPixel * image.width(); ++x) {
            image.row(y)[x] = static_cast<std::uint8_t>(rng() % 200);
        }
    }
    return image;
}

// The size of a piece picture: the reader's 25 × 41 crop shrunk to 60 %.
constexpr int kPieceWidth = 15;
constexpr int kPieceHeight = 24;

// The middle of an Easy cell of the snapshot, as large as a piece picture.
inline Image CellMiddle(const Image& snapshot, int code) {
    const int left = 30 * (code % 10) + 7;
    const int top = 40 * (code / 10) + 8;
    Image piece(kPieceWidth, kPieceHeight);
    for (int y = 0; y < kPieceHeight; ++y) {
        for (int x = 0; x < kPieceWidth; ++x) {
            piece.setPixel(x, y, snapshot.pixel(left + x, top + y));
        }
    }
    return piece;
}

// Copies one Easy cell of the snapshot over another.
inline void CopyCell(Image& snapshot, int from, int to) {
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 30; ++x) {
            snapshot.setPixel(30 * (to % 10) + x, 40 * (to / 10) + y,
                              snapshot.pixel(30 * (from % 10) + x, 40 * (from / 10) + y));
        }
    }
}

inline std::shared_ptr<const Image> Share(Image image) {
    return std::make_shared<const Image>(std::move(image));
}

}  // namespace tessaly::solver_test
