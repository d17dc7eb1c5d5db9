/*
 * Puts a page image in a window on an in-memory desktop, captures that window's frame once, and
 * then runs the reader's own capture, template, colour and text calls on it. Each method first
 * turns the page rectangle it is given into window coordinates with PageToWindow and turns the
 * point it finds back with WindowToPage. Callers therefore work only in page coordinates. The
 * window's position on the desktop does not affect any result.
 */
#include "screen_probe.h"

#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "scrape/glyph_table.h"
#include "scrape/pixel_search.h"
#include "scrape/template_search.h"
#include "scrape/text_recog.h"

namespace tessaly {
namespace {

// The window's top-left corner on the fake screen; any place that keeps the window on the
// screen would do, as everything is read relative to the window.
constexpr Point kWindowOnScreen{37, 21};

}  // namespace

// The window is placed at kWindowOnScreen on a 1000x800 desktop with the browser window's size.
// The frame is captured only after the page content is set, so the captured frame holds the page.
ScreenProbe::ScreenProbe(const Image& page, const ResourceRegistry& resources)
    : desktop_(std::make_unique<FakeDesktop>(1000, 800)),
      capture_(std::make_unique<FrameCapture>(*desktop_)),
      resources_(resources) {
    windowRect_ = {kWindowOnScreen.x, kWindowOnScreen.y, kWindowOnScreen.x + kBrowserWindowWidth,
                   kWindowOnScreen.y + kBrowserWindowHeight};
    window_ = desktop_->AddWindow(windowRect_);
    desktop_->SetContent(window_, std::make_shared<PictureContent>(ShowInBrowser(page)));
    capture_->CaptureWindowFrame(window_);
}

std::optional<Point> ScreenProbe::Find(int templateId, const Rect& pageArea, int percent,
                                       int tolerance) const {
    return FindInWindowArea(templateId, PageToWindow(pageArea), percent, tolerance);
}

std::optional<Point> ScreenProbe::FindInWindowArea(int templateId, const Rect& windowArea,
                                                   int percent, int tolerance) const {
    Point found;
    // A failed search gives nullopt. A found point is in window coordinates and is turned back
    // into page coordinates.
    if (!FindTemplateInArea(*capture_, window_, resources_, templateId, found, windowArea, percent,
                            ColorTolerance{tolerance})) {
        return std::nullopt;
    }
    return WindowToPage(found);
}

std::vector<Point> ScreenProbe::FindListBars(int templateId, const Rect& pageArea,
                                             int tolerance) const {
    std::vector<Point> bars;
    const Rect area = PageToWindow(pageArea);
    // If the area cannot be captured, the result is an empty list.
    std::optional<Image> crop = capture_->CaptureArea(window_, area);
    if (!crop) {
        return bars;
    }
    Point found;
    // Each match is in crop coordinates; adding the area's left and top gives window coordinates,
    // then page coordinates. A 3x3 outline drawn on the crop around the match changes those pixels
    // so the same bar cannot match again. The loop ends once no match is left.
    while (MatchTemplate(*crop, resources_, templateId, found, ColorTolerance{tolerance})) {
        bars.push_back(WindowToPage(Point{found.x + area.left, found.y + area.top}));
        DrawOutlineOnBitmap(*crop, {found.x - 1, found.y - 1, found.x + 1, found.y + 1});
    }
    return bars;
}

int ScreenProbe::CountColour(Color colour, const Rect& pageArea, int tolerance) const {
    return CountColorPixels(*capture_, window_, colour, PageToWindow(pageArea), tolerance);
}

int ScreenProbe::ReadNumber(const Rect& pageArea, Color ink, Color background) const {
    const TextRecog recog(*capture_, GlyphTable(), window_, kScoreFont);
    // The text read in the window area is turned into an int by ParseDigits.
    return ParseDigits(recog.ReadText(PageToWindow(pageArea), ink, background, 25, 1, true));
}

}  // namespace tessaly
