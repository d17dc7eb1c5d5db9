#pragma once

#include "base/image.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// Draws the screen as the game shows it: an 848 x 600 page. Template elements are the exact
// pictures the reader searches for, standing where the model puts them.
Image RenderScreen(const ScreenModel& screen);

// The page inside a browser window (toolbar above, thin frame around), the picture a capture of
// that window shows; the page's top-left corner lies at kPageInWindow. The window fits the page,
// whatever the scale it was drawn at.
Image ShowInBrowser(const Image& page);

}  // namespace tessaly
