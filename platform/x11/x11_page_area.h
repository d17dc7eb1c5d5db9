#pragma once

#include <optional>

#include "base/image.h"

namespace tessaly {

// A normal Chromium window (one with tabs, as opposed to an app window) draws its tab strip,
// toolbar and any infobars inside its one X window, above the page, and X11 tells nothing of
// where they end. The picture does: the toolbar (or the bookmarks bar under it) closes with a
// one-row line across the whole window, in a theme colour just off the toolbar's own (225,227,225
// under white; 68,71,70 under 60,60,60 in the dark theme), and each infobar below it closes with
// the same line under the same background. The page starts on the row after the last of those
// lines.
//
// `band` is a capture of the top of the client area, cut to the columns the page spans (the
// borders Chromium draws on its sides left out). Returns the first row of the page in it, or
// nothing when the band shows no toolbar: an app or full-screen window, a window covered by
// another, or a browser whose toolbar looks different.
//
// The rule asks for a row of one colour directly above a line of another colour, with rows of
// mixed colours (tabs, the address field) higher up; a page whose own top looks like that
// cannot be told from a toolbar, which is why only windows with tabs are searched at all.
// An infobar draws its line over the page's first row, so there the page found is one row
// shorter than the real one: sizing it to the game leaves one spare row, never one missing.
std::optional<int> FindPageTopBelowToolbar(const Image& band);

}  // namespace tessaly
