#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"
#include "platform/fake/fake_desktop.h"
#include "scrape/capture.h"

namespace tessaly {

// Test support, not a test: a practice page shown in a browser window on the in-memory desktop and
// captured the way the reader captures the game, so tests can search it with the reader's own
// searches. Areas and results are in page coordinates; the window's frame is added and removed
// here.
class ScreenProbe {
  public:
    ScreenProbe(const Image& page, const ResourceRegistry& resources);

    // The loose search of one template in a page area; the match centre on the page.
    std::optional<Point> Find(int templateId, const Rect& pageArea, int percent,
                              int tolerance) const;
    // The same search in an area given in window coordinates (the anchor quarters, the home
    // icon strip); the match centre on the page.
    std::optional<Point> FindInWindowArea(int templateId, const Rect& windowArea, int percent,
                                          int tolerance) const;
    // The list bars the way the reader collects them: exact matches in the list area, each
    // marked on the crop so it cannot match again; centres on the page, in the order found.
    std::vector<Point> FindListBars(int templateId, const Rect& pageArea, int tolerance) const;
    // Pixels of the page area within the tolerance of the colour.
    int CountColour(Color colour, const Rect& pageArea, int tolerance) const;
    // The number in the page area as the score and tokens readers read it (font 2001).
    int ReadNumber(const Rect& pageArea, Color ink, Color background) const;

    int windowWidth() const { return WindowRectSize(windowRect_).width; }
    int windowHeight() const { return WindowRectSize(windowRect_).height; }
    const Image& frame() const { return capture_->CurrentFrame(); }

  private:
    std::unique_ptr<FakeDesktop> desktop_;
    std::unique_ptr<FrameCapture> capture_;
    const ResourceRegistry& resources_;
    WindowHandle window_ = kNoWindow;
    Rect windowRect_;
};

}  // namespace tessaly
