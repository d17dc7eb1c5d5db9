#include "discovery/browser_adjuster.h"

#include <optional>
#include <utility>

#include "diagnostics/diagnostic_log.h"
#include "discovery/browser_classes.h"
#include "discovery/window_match.h"

namespace tessaly {
namespace {

// A browser just brought up may still be loading; the keystroke waits until it can take it.
constexpr std::uint32_t kZoomResetDelayMs = 3000;
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;
// The first resize of a too wide or too tall window aims this much short, so that the next call
// finds the page narrower than wanted and finishes with a resize to the exact width.
constexpr int kFirstResizeShortfall = 5;

}  // namespace

BrowserAdjuster::BrowserAdjuster(Desktop& desktop)
    : desktop_(desktop), browserChangeTick_(desktop.TickCount()) {}

bool BrowserAdjuster::AdjustBrowser(WindowHandle browser, bool automaticPlay) {
    const std::uint32_t now = desktop_.TickCount();
    const bool changed = browser != previousBrowser_;
    if (changed) {
        resizedBrowser_ = kNoWindow;
        homeIconFound_ = false;
        pageBeforeResize_.reset();
        keptPageSize_.reset();
        if (browser != kNoWindow) {
            zoomResetPending_ = true;
            browserChangeTick_ = now;
        }
    }
    if (ZoomResetDue(browser, now, automaticPlay)) {
        // One attempt per browser change, whether or not the browser knows the keystroke.
        zoomResetPending_ = false;
        if (IsChromiumWindow(desktop_, browser)) {
            SendZoomReset();
        }
    } else if (homeIconFound_ && desktop_.IsWindow(browser) && !automaticPlay) {
        SizePageArea(browser);
    }
    previousBrowser_ = browser;
    return changed;
}

void BrowserAdjuster::ForgetBrowserState() {
    resizedBrowser_ = kNoWindow;
    homeIconFound_ = false;
}

bool BrowserAdjuster::ZoomResetDue(WindowHandle browser, std::uint32_t now,
                                   bool automaticPlay) const {
    return zoomResetPending_ && desktop_.GetForegroundWindow() == browser &&
           now - browserChangeTick_ >= kZoomResetDelayMs && !automaticPlay;
}

void BrowserAdjuster::SendZoomReset() {
    // Control+0 puts the page zoom back to 100 %.
    desktop_.SendKeyInput({virtual_keys::kControl, false});
    desktop_.SendKeyInput({virtual_keys::kDigit0, false});
    desktop_.SendKeyInput({virtual_keys::kDigit0, true});
    desktop_.SendKeyInput({virtual_keys::kControl, true});
}

namespace {

// The page the user sees. Chromium keeps a render widget for docked DevTools and side panels
// and for pages held in the background as well, and the first one in the child order may be any
// of them: the page is the visible one with the largest area.
WindowHandle VisiblePageArea(const Desktop& desktop, WindowHandle browser) {
    WindowHandle page = kNoWindow;
    long long pageArea = 0;
    for (const WindowHandle child : desktop.ChildWindows(browser)) {
        if (desktop.GetWindowClass(child) != kChromiumPageClass ||
            !desktop.IsWindowVisible(child)) {
            continue;
        }
        const std::optional<Rect> rect = desktop.GetWindowRect(child);
        if (!rect) {
            continue;
        }
        const long long area = static_cast<long long>(rect->right - rect->left) *
                               static_cast<long long>(rect->bottom - rect->top);
        if (area > pageArea) {
            page = child;
            pageArea = area;
        }
    }
    return page;
}

}  // namespace

void BrowserAdjuster::SizePageArea(WindowHandle browser) {
    if (!IsChromiumWindow(desktop_, browser)) {
        return;
    }
    const WindowHandle page = VisiblePageArea(desktop_, browser);
    if (page == kNoWindow) {
        return;
    }
    resizedBrowser_ = browser;
    const std::optional<Rect> pageRect = desktop_.GetWindowRect(page);
    const std::optional<Rect> windowRect = desktop_.GetWindowRect(browser);
    if (!pageRect || !windowRect) {
        return;
    }
    // Both rectangles are the system's exclusive ones, so these are true sizes.
    const int pageWidth = pageRect->right - pageRect->left;
    const int pageHeight = pageRect->bottom - pageRect->top;
    const int windowWidth = windowRect->right - windowRect->left;
    const int windowHeight = windowRect->bottom - windowRect->top;
    const int wantedWidth = windowWidth - pageWidth + kPageWidth;
    if (ResizeIgnored(browser, {pageWidth, pageHeight})) {
        return;
    }
    if (pageHeight != kPageHeight) {
        desktop_.ResizeWindow(browser, wantedWidth - kFirstResizeShortfall,
                              windowHeight - pageHeight + kPageHeight);
    } else if (pageWidth > kPageWidth) {
        desktop_.ResizeWindow(browser, wantedWidth - kFirstResizeShortfall, windowHeight);
    } else if (pageWidth < kPageWidth) {
        desktop_.ResizeWindow(browser, wantedWidth, windowHeight);
    } else {
        return;
    }
    pageBeforeResize_ = Size{pageWidth, pageHeight};
}

bool BrowserAdjuster::ResizeIgnored(WindowHandle browser, Size page) {
    const std::optional<Size> before = std::exchange(pageBeforeResize_, std::nullopt);
    if (keptPageSize_) {
        if (page == *keptPageSize_) {
            return true;
        }
        // The size changed after all: the user sized the window, or made it a floating one that
        // the window manager lets programs size.
        keptPageSize_.reset();
        return false;
    }
    // A tiling window manager answers a resize of a tiled window by keeping it as it is; asking
    // again on every read would only wait for it every time.
    if (before && *before == page) {
        keptPageSize_ = page;
        Diagnostics().Record(DiagnosticEvent::BrowserSizeKept,
                             {WindowValue(browser), page.width, page.height});
        return true;
    }
    return false;
}

}  // namespace tessaly
