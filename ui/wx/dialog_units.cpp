/*
 * Converts a DialogRect's position and size from dialog units to pixels through the given window's
 * font.
 */
#include "ui/wx/dialog_units.h"

namespace tessaly {

wxRect ToPixels(const wxWindow& dialog, const DialogRect& units) {
    const wxPoint at = dialog.ConvertDialogToPixels(wxPoint(units.x, units.y));
    const wxSize size = dialog.ConvertDialogToPixels(wxSize(units.width, units.height));
    return {at, size};
}

}  // namespace tessaly
