#include "discovery/candidate_windows.h"

#include <optional>
#include <string>
#include <string_view>

#include "discovery/ignored_window_classes.h"
#include "discovery/window_text.h"

namespace tessaly {
namespace {

// Store applications share the frame class of the store-packaged browser; the store itself
// is recognised by its title.
constexpr std::string_view kStoreTitleMark = "Microsoft Store";
constexpr int kMinWidthExclusive = 450;
constexpr int kMinHeightExclusive = 400;

bool IsCandidate(const Desktop& desktop, WindowHandle window) {
    // A window on another workspace is not on the screen the game is read from, although the
    // system still calls it visible.
    if (!desktop.IsWindowVisible(window) || desktop.IsMinimized(window) ||
        !desktop.IsOnCurrentWorkspace(window)) {
        return false;
    }
    const std::string title = ReadWindowTitle(desktop, window, kTitleBufferChars);
    if (title.empty()) {
        return false;
    }
    if (HasIgnoredWindowClass(ReadWindowClass(desktop, window, kClassBufferChars))) {
        return false;
    }
    if (title.find(kStoreTitleMark) != std::string::npos) {
        return false;
    }
    const std::optional<Rect> rect = desktop.GetWindowRect(window);
    return rect && rect->right - rect->left > kMinWidthExclusive &&
           rect->bottom - rect->top > kMinHeightExclusive;
}

}  // namespace

std::vector<WindowHandle> CollectCandidateWindows(const Desktop& desktop) {
    std::vector<WindowHandle> candidates;
    for (const WindowHandle window : desktop.TopLevelWindows()) {
        if (IsCandidate(desktop, window)) {
            candidates.push_back(window);
        }
    }
    return candidates;
}

}  // namespace tessaly
