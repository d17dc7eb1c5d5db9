#pragma once

#include <span>

#include "app/board_display_model.h"
#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The pictures one paint of the board display draws from; all borrowed for the call.
struct BoardDisplayPictures {
    const Image& skin;     // 156: the felt is its part under the display control
    const Image& pointer;  // 158: the red pointer on white
    // The captured picture of each slot of the state string, by slot; empty until captured.
    std::span<const Image> slotImages;
    // The miniature's source: the play area as last captured; empty until then.
    const Image& playArea;
};

// Paints what `plan` says into `canvas`, resized to `controlSize`, so the front end only copies
// the canvas to the screen in one go: the felt, then the slot picture or the play-area
// miniature, then the pointers, all white-keyed. The canvas is reused from paint to paint and
// is only reallocated when the control's size changes. Where the control reaches past the skin
// the skin's edge pixels are repeated. A missing picture (empty, or a slot without one) draws
// nothing and the felt shows through.
void PaintBoardDisplay(Image& canvas, Size controlSize, const DisplayPaintPlan& plan,
                       const BoardDisplayPictures& pictures);

}  // namespace tessaly
