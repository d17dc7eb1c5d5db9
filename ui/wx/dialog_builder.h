#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <map>

#include "app/window_resources.h"

namespace tessaly {

// The wx window id of a resource's control: OK and Cancel become wx's own, so the dialog's
// default handling (Enter, Escape) finds them; statics get a fresh id.
int WxIdOf(int resourceId);

// A control's place in the dialog's pixels: the resource's dialog units converted with the
// dialog's own font, so the layout grows with the desktop's text size as a resource dialog
// grows with its font.
wxRect PixelsOf(const wxWindow& dialog, const DialogUnits& units);

// Makes every control of the resource on the dialog at its place and sizes the client area.
// GTK's controls need more height than the old 8-point font gave them: a control keeps its
// place and gets at least the height GTK asks for, centred on its row. Hidden statics only
// name an area and make no window. `icons` holds the icon buttons' pictures by icon id.
void BuildDialog(wxDialog& dialog, const DialogResource& resource,
                 const std::map<int, wxBitmap>& icons);

}  // namespace tessaly
