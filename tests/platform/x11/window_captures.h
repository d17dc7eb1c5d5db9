#pragma once

#include <string>

#include "base/image.h"

namespace tessaly {

// Captures of real Chromium 156 windows on Xvfb and openbox, 760 × 560, cut to the columns
// inside the borders Chromium draws (4 on each side; the maximized and app windows have none)
// and to the top 360 rows. The page shown starts with a 3-row grey bar over a green background:
// a full-width line of its own right below the toolbar's.
//   tabs_light.png            two tabs, light theme; the toolbar's line is row 86
//   tabs_dark.png             one tab, dark theme; the line is row 86
//   tabs_light_infobar.png    one tab and an infobar, whose own line is row 143
//   tabs_light_bookmarks.png  one tab and the bookmarks bar; the line is row 120
//   tabs_light_maximized.png  two tabs, maximized on a 1280 × 800 screen; the line is row 86
//   app_window.png            an app window: all page
// An empty picture (and a test failure) when the file cannot be read.
Image LoadWindowCapture(const std::string& name);

}  // namespace tessaly
