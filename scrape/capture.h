#pragma once

#include <optional>

#include "base/image.h"
#include "platform/desktop.h"
#include "scrape/frame_changes.h"

namespace tessaly {

// The area pen: every outline drawn on a picture is pure green, one pixel wide.
constexpr Color kAreaPenColor = 0x00FF00;

// Holds CurrentFrame, the one capture of the game window that a reading pass works from, and
// serves every area of the window from it so that all positions found in a pass refer to one
// consistent picture. The screen reader owns one.
class FrameCapture {
  public:
    explicit FrameCapture(Desktop& desktop) : desktop_(desktop) {}

    // Replaces CurrentFrame with a capture of the window rectangle. The frame is one pixel
    // wider and taller than the window, because the exclusive right and bottom edges are used
    // as inclusive capture bounds. After a failed capture the frame is black, not stale.
    bool CaptureWindowFrame(WindowHandle window);

    // What RefreshWindowFrame did.
    enum class Refresh {
        kCaptured,  // a new capture, as CaptureWindowFrame takes it
        kKept,      // the desktop saw no change in the window's rectangle: the frame stands
        kFailed,    // as a failed CaptureWindowFrame: the frame is black
    };
    // CaptureWindowFrame, unless the desktop can tell that nothing in the window's rectangle has
    // changed since the frame was captured: a capture would then give the frame's own pixels,
    // and the frame is kept instead. A frame from CaptureWindowFrame, or from a capture that
    // failed, is never kept.
    Refresh RefreshWindowFrame(WindowHandle window);
    // Counts the frames that differ: two reads of one number saw one frame, pixel for pixel.
    // CaptureWindowFrame always counts a new one; RefreshWindowFrame keeps the number when it
    // keeps the frame, or when its capture shows the very pixels of the frame before.
    std::uint64_t FrameNumber() const { return frameNumber_; }
    // Whether no pixel of the inclusive area (window coordinates) differs between the frame
    // numbered `since` and the current one. Known only across RefreshWindowFrame's captures of
    // one size, for the last FrameChanges::kHeldSteps frames; otherwise false.
    bool UnchangedSince(std::uint64_t since, const Rect& area) const {
        return changes_.Unchanged(since, frameNumber_, area);
    }

    // For the desktop window, a live copy of that screen rectangle. For any other window the
    // handle is not used: the area comes from CurrentFrame, with the parts outside it black.
    std::optional<Image> CaptureArea(WindowHandle window, const Rect& area) const;
    // Whether CaptureArea serves the window's areas from CurrentFrame, so that two of one area
    // are the same picture (for the desktop window each is a live copy of its own moment).
    bool ServesFromFrame(WindowHandle window) const {
        return window != desktop_.GetDesktopWindow();
    }

    // A live copy of a rectangle of a window (window coordinates; screen coordinates for the
    // desktop window). Nothing when the window is gone or the screen cannot be read.
    std::optional<Image> CaptureFromWindowDC(WindowHandle window, const Rect& area) const;

    const Image& CurrentFrame() const { return currentFrame_; }
    Desktop& desktop() const { return desktop_; }

  private:
    // The capture of CaptureWindowFrame once the window's rectangle is known.
    bool CaptureRect(WindowHandle window, const std::optional<Rect>& windowRect);

    Desktop& desktop_;
    Image currentFrame_;
    std::uint64_t frameNumber_ = 0;
    // The mark taken right before the frame's capture; nothing when the frame cannot be kept.
    std::optional<ScreenMark> frameMark_;
    FrameChanges changes_;
};

// A picture of the inclusive rectangle; parts outside the source are black.
Image CropBitmap(const Image& source, const Rect& area);

Size GetBitmapSize(const Image& image);

// The closed outline (left, top) → (right, top) → (right, bottom) → (left, bottom), clipped to
// the picture.
void DrawOutline(Image& image, const Rect& outline, Color pen);
void DrawOutlineOnBitmap(Image& image, const Rect& outline);

}  // namespace tessaly
