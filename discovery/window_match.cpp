/*
 * Finds the first child of a window whose title or class name contains every required text and
 * none of the forbidden ones. MatchesWindowText judges one text. FindChildWindow walks the
 * desktop's child list and reads each child's text through the window-text readers, cut to the
 * large child buffer. The by-title and by-class helpers wrap one required text into a spec.
 */
#include "discovery/window_match.h"

#include <algorithm>

#include "discovery/window_text.h"

namespace tessaly {
namespace {

// Builds a spec with one required text and no forbidden ones, so a by-title or by-class search is
// plain substring containment.
WindowMatchSpec SingleTextSpec(std::string_view text, bool caseSensitive) {
    return {.requiredTexts = {std::string(text)}, .caseSensitive = caseSensitive};
}

}  // namespace

// The empty text fails before the lists are consulted. Without this, a spec with no required and
// no forbidden texts would match every window, untitled ones included.
bool MatchesWindowText(const WindowMatchSpec& spec, std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto contains = [&](const std::string& part) {
        return ContainsText(text, part, spec.caseSensitive);
    };
    return std::ranges::all_of(spec.requiredTexts, contains) &&
           std::ranges::none_of(spec.forbiddenTexts, contains);
}

WindowHandle FindChildWindow(const Desktop& desktop, WindowHandle parent,
                             const WindowMatchSpec& spec, WindowTextKind kind) {
    // The search stops at the first match, so the order of desktop.ChildWindows decides which of
    // several matching children is returned.
    for (const WindowHandle child : desktop.ChildWindows(parent)) {
        // Texts longer than kChildTextBufferChars - 1 are cut, so a required text lying past that
        // point is not found.
        const std::string text = kind == WindowTextKind::Title
                                     ? ReadWindowTitle(desktop, child, kChildTextBufferChars)
                                     : ReadWindowClass(desktop, child, kChildTextBufferChars);
        if (MatchesWindowText(spec, text)) {
            return child;
        }
    }
    return kNoWindow;
}

WindowHandle FindChildWindowByTitle(const Desktop& desktop, WindowHandle parent,
                                    std::string_view text, bool caseSensitive) {
    return FindChildWindow(desktop, parent, SingleTextSpec(text, caseSensitive),
                           WindowTextKind::Title);
}

WindowHandle FindChildWindowByClass(const Desktop& desktop, WindowHandle parent,
                                    std::string_view text, bool caseSensitive) {
    return FindChildWindow(desktop, parent, SingleTextSpec(text, caseSensitive),
                           WindowTextKind::ClassName);
}

}  // namespace tessaly
