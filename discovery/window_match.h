#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

namespace tessaly {

// What a window's text must and must not contain for a child-window search to stop at it.
struct WindowMatchSpec {
    std::vector<std::string> requiredTexts;
    std::vector<std::string> forbiddenTexts;
    bool caseSensitive = true;
};

// An empty text never matches, whatever is asked for: windows without a title are plumbing.
bool MatchesWindowText(const WindowMatchSpec& spec, std::string_view text);

enum class WindowTextKind { Title, ClassName };

// The first descendant of `parent`, depth first in the system's child order, whose text of the
// given kind matches; no window when none does.
WindowHandle FindChildWindow(const Desktop& desktop, WindowHandle parent,
                             const WindowMatchSpec& spec, WindowTextKind kind);

WindowHandle FindChildWindowByTitle(const Desktop& desktop, WindowHandle parent,
                                    std::string_view text, bool caseSensitive);
WindowHandle FindChildWindowByClass(const Desktop& desktop, WindowHandle parent,
                                    std::string_view text, bool caseSensitive);

}  // namespace tessaly
