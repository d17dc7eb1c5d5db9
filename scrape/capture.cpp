/*
 * Captures the game window into the one frame a reading pass works from and serves areas from it,
 * while counting which frames really differ. Both capture entry points go through CaptureRect,
 * which advances the frame number and replaces the frame. RefreshWindowFrame skips the capture
 * when the desktop's mark matches the one taken before the last good capture. Otherwise it passes
 * the pixel differences to the change log.
 */
#include "scrape/capture.h"

#include <algorithm>

#include "base/image_copy.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {

bool FrameCapture::CaptureWindowFrame(WindowHandle window) {
    // Without a stored mark, the next RefreshWindowFrame always captures.
    frameMark_.reset();
    const bool captured = CaptureRect(window, desktop_.GetWindowRect(window));
    changes_.RecordUnknown(frameNumber_);
    return captured;
}

FrameCapture::Refresh FrameCapture::RefreshWindowFrame(WindowHandle window) {
    const std::optional<Rect> windowRect = desktop_.GetWindowRect(window);
    // Taken before the capture: a change between the two shows in the next mark, never lost.
    std::optional<ScreenMark> mark;
    if (windowRect) {
        mark = desktop_.MarkScreenArea(*windowRect);
    }
    // A missing mark never matches: the desktop must mark the current rectangle, and a mark must
    // be stored from before.
    if (mark && frameMark_ == mark) {
        return Refresh::kKept;
    }
    // The frame before is moved aside, not copied, to tell whether the new one is any different.
    const Image previous = std::move(currentFrame_);
    const std::uint64_t previousNumber = frameNumber_;
    const bool captured = CaptureRect(window, windowRect);
    // Compared row by row, which costs what comparing the whole frame did and also says where
    // the frames differ.
    std::optional<std::vector<Rect>> changed = ChangedAreas(previous, currentFrame_);
    if (changed && changed->empty()) {
        // CaptureRect already counted a new frame; when the pixels are identical, the number is
        // taken back so readers see one frame.
        frameNumber_ = previousNumber;
    } else if (changed && captured) {
        changes_.Record(frameNumber_, std::move(*changed));
    } else {
        changes_.RecordUnknown(frameNumber_);
    }
    // Only a good capture keeps its mark, so a black frame from a failed capture is always
    // captured again.
    frameMark_ = captured ? mark : std::nullopt;
    return captured ? Refresh::kCaptured : Refresh::kFailed;
}

bool FrameCapture::CaptureRect(WindowHandle window, const std::optional<Rect>& windowRect) {
    ++frameNumber_;
    currentFrame_ = Image();
    if (!windowRect) {
        Diagnostics().Record(DiagnosticEvent::CaptureFailed, {WindowValue(window)},
                             "no window rectangle");
        return false;
    }
    const Rect& r = *windowRect;
    // Passing the desktop window makes CaptureArea take a live screen copy instead of cropping the
    // frame being replaced.
    std::optional<Image> frame = CaptureArea(desktop_.GetDesktopWindow(), r);
    if (!frame) {
        Diagnostics().Record(DiagnosticEvent::CaptureFailed, {WindowValue(window)},
                             "screen not readable, black frame");
        currentFrame_ = Image(r.Width(), r.Height());
        return false;
    }
    currentFrame_ = std::move(*frame);
    return true;
}

std::optional<Image> FrameCapture::CaptureArea(WindowHandle window, const Rect& area) const {
    if (!ServesFromFrame(window)) {
        return CaptureFromWindowDC(window, area);
    }
    return CropBitmap(currentFrame_, area);
}

std::optional<Image> FrameCapture::CaptureFromWindowDC(WindowHandle window,
                                                       const Rect& area) const {
    if (window == desktop_.GetDesktopWindow()) {
        return desktop_.CaptureScreen(area);
    }
    const std::optional<Rect> windowRect = desktop_.GetWindowRect(window);
    if (!windowRect) {
        return std::nullopt;
    }
    return desktop_.CaptureScreen(
        OffsetRectY(OffsetRectX(area, windowRect->left), windowRect->top));
}

Image CropBitmap(const Image& source, const Rect& area) {
    return CopyArea(source, area);
}

Size GetBitmapSize(const Image& image) {
    return image.size();
}

void DrawOutline(Image& image, const Rect& outline, Color pen) {
    const auto plot = [&](int x, int y) {
        if (image.Contains(x, y)) {
            image.setPixel(x, y, pen);
        }
    };
    const int left = std::min(outline.left, outline.right);
    const int right = std::max(outline.left, outline.right);
    const int top = std::min(outline.top, outline.bottom);
    const int bottom = std::max(outline.top, outline.bottom);
    // The loops are clipped to the picture, but an edge line itself may lie outside it, so plot
    // tests again. A left of -5 draws the top and bottom from x = 0 and no left side.
    for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x) {
        plot(x, top);
        plot(x, bottom);
    }
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        plot(left, y);
        plot(right, y);
    }
}

void DrawOutlineOnBitmap(Image& image, const Rect& outline) {
    DrawOutline(image, outline, kAreaPenColor);
}

}  // namespace tessaly
