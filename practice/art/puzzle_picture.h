#pragma once

#include <string_view>

#include "base/image.h"

namespace tessaly {

// The practice game's puzzle pictures: generated, deterministic, one per index, drawn at the
// board size of a difficulty (490 × 325 on Easy, 490 × 336 on Normal and Elite, 490 × 330 on
// Hard and Master). Every picture is busy at the scale of a piece's 15 × 24 thumbnail, so the
// solver's comparison with the preview tells cells apart.
constexpr int kPuzzlePictureCount = 4;

// The index is taken modulo kPuzzlePictureCount.
std::string_view PuzzlePictureName(int index);
Image MakePuzzlePicture(int index, int difficulty);

// The glow the game flashes when a piece snaps in; the reader counts pixels within the
// tolerance of it, so no picture or piece may show such a colour.
constexpr Color kSnapGlowColor = MakeColor(0, 255, 234);
constexpr int kSnapGlowTolerance = 45;
bool LooksLikeSnapGlow(Color c);
// Moves every glow-like pixel out of the glow's tolerance.
void KeepClearOfSnapGlow(Image& image);

// The preview the puzzle-grid icon shows, 300 × 200: the picture scaled by 0.605 from its
// top-left corner, the factor by which the solver maps a preview point onto the board. What lies
// beyond the scaled picture shows the preview's frame colour.
constexpr Size kPreviewSize{300, 200};
constexpr double kPreviewScale = 0.605;
constexpr Color kPreviewFrameColor = MakeColor(58, 52, 48);
Image MakePreview(const Image& picture);

}  // namespace tessaly
