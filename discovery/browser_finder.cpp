#include "discovery/browser_finder.h"

#include <algorithm>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "discovery/browser_classes.h"
#include "discovery/candidate_windows.h"
#include "input/window_helpers.h"

namespace tessaly {

bool BrowserFinder::CanReuseConfirmedBrowser() const {
    return confirmedBrowser_ != kNoWindow && desktop_.IsWindow(confirmedBrowser_) &&
           desktop_.IsWindowVisible(confirmedBrowser_) &&
           !desktop_.IsMinimized(confirmedBrowser_) &&
           desktop_.IsOnCurrentWorkspace(confirmedBrowser_) &&
           confirmedBrowser_ != desktop_.GetDesktopWindow();
}

bool BrowserFinder::ShowsItselfAt(WindowHandle browser, Point origin) const {
    const Point screenPoint = WindowToScreenPoint(desktop_, browser, origin);
    return TopLevelWindowOf(desktop_, desktop_.WindowFromPoint(screenPoint)) == browser;
}

void BrowserFinder::ReportNotABrowser(WindowHandle window) {
    // A Chromium-based browser missing from the list of programs would otherwise leave nothing
    // but "Game Not Found"; once per window, not once a tick.
    if (window != reportedNotABrowser_) {
        reportedNotABrowser_ = window;
        Diagnostics().Record(DiagnosticEvent::NotABrowser, {WindowValue(window)},
                             desktop_.GetWindowProgram(window));
    }
}

WindowHandle BrowserFinder::FindBrowserWindow(Point origin) {
    if (CanReuseConfirmedBrowser()) {
        return confirmedBrowser_;
    }
    // Only the first browser in enumeration order counts; later ones are never looked at.
    const std::vector<WindowHandle> candidates = CollectCandidateWindows(desktop_);
    const auto browser = std::ranges::find_if(candidates, [&](WindowHandle window) {
        if (IsBrowserWindow(desktop_, window)) {
            return true;
        }
        if (HasChromiumClass(desktop_, window)) {
            ReportNotABrowser(window);
        }
        return false;
    });
    if (browser == candidates.end()) {
        if (confirmedBrowser_ != kNoWindow) {
            Diagnostics().Record(DiagnosticEvent::BrowserLost, {WindowValue(confirmedBrowser_)},
                                 "no browser left");
        }
        return kNoWindow;
    }
    if (origin == Point{0, 0}) {
        Diagnostics().Record(DiagnosticEvent::BrowserFound, {WindowValue(*browser)});
        return *browser;
    }
    if (confirmedBrowser_ == kNoWindow && ShowsItselfAt(*browser, origin)) {
        confirmedBrowser_ = *browser;
        Diagnostics().Record(DiagnosticEvent::BrowserConfirmed,
                             {WindowValue(*browser), origin.x, origin.y});
    }
    // A browser confirmed earlier but hidden or minimized since also ends up here: this call
    // fails, and the next one tests the new first browser.
    if (confirmedBrowser_ != *browser) {
        if (confirmedBrowser_ != kNoWindow) {
            Diagnostics().Record(DiagnosticEvent::BrowserLost, {WindowValue(confirmedBrowser_)});
        }
        confirmedBrowser_ = kNoWindow;
        return kNoWindow;
    }
    return *browser;
}

}  // namespace tessaly
