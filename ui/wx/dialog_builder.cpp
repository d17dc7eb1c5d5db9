/*
 * Turns a DialogResource table into wx controls on a dialog. Make creates each control by its kind
 * with an id from WxIdOf. PixelsOf converts its dialog-unit place into pixels, and Fitted grows it
 * to the height the control asks for. BuildDialog sets the client area from the resource's size
 * first, then makes the controls in table order.
 */
#include "ui/wx/dialog_builder.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "res/program_resources.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

// The size, in pixels, asked of ProgramIcon for Icon controls.
constexpr int kIconPixels = 32;
// A drop-down list's resource height includes its open list; closed it is one row.
constexpr int kClosedListHeight = 12;

wxString ToWx(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

// A control that needs more than its row grows around the row's middle. For example, a row 14 high
// with a best height of 20 moves up 3 and becomes 20 high. With an odd excess the extra pixel goes
// below.
wxRect Fitted(const wxRect& place, const wxWindow* control) {
    const int needed = control->GetBestSize().y;
    if (needed <= place.height) {
        return place;
    }
    return {place.x, place.y - (needed - place.height) / 2, place.width, needed};
}

// An icon id with no entry gives an empty bitmap, and the button is still made.
wxBitmap IconOf(const std::map<int, wxBitmap>& icons, int id) {
    const auto it = icons.find(id);
    return it != icons.end() ? it->second : wxBitmap();
}

// A new control of the resource's kind; null for one that makes no window.
wxWindow* Make(wxDialog& dialog, const DialogControl& control,
               const std::map<int, wxBitmap>& icons) {
    const int id = WxIdOf(control.id);
    const wxString text = ToWx(control.text);
    switch (control.kind) {
        case DialogControlKind::GroupBox:
            return new wxStaticBox(&dialog, id, text);
        case DialogControlKind::CheckBox:
            return new wxCheckBox(&dialog, id, text);
        case DialogControlKind::Label:
            // wxST_NO_AUTORESIZE keeps the label at its resource size when its text changes.
            return new wxStaticText(&dialog, id, text, wxDefaultPosition, wxDefaultSize,
                                    wxST_NO_AUTORESIZE);
        case DialogControlKind::CentredText:
            return new wxStaticText(&dialog, id, text, wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        case DialogControlKind::DropDownList:
            return new wxChoice(&dialog, id);
        case DialogControlKind::Edit:
            return new wxTextCtrl(&dialog, id, text, wxDefaultPosition, wxDefaultSize,
                                  wxTE_DONTWRAP);
        case DialogControlKind::IconButton:
            return new wxBitmapButton(&dialog, id, IconOf(icons, control.icon));
        case DialogControlKind::Slider:
            // The range is 0 to 1 until the owner sets its own, as the options dialog does with
            // SetRange.
            return new wxSlider(&dialog, id, 0, 0, 1, wxDefaultPosition, wxDefaultSize,
                                wxSL_HORIZONTAL | wxSL_BOTH);
        case DialogControlKind::PushButton:
            return new wxButton(&dialog, id, text);
        case DialogControlKind::DefaultButton: {
            auto button = new wxButton(&dialog, id, text);
            // SetDefault makes this the button that Enter presses.
            button->SetDefault();
            return button;
        }
        case DialogControlKind::Icon: {
            // When ProgramIcon has no picture, the static shows an empty bitmap.
            const Image* icon = ProgramIcon(control.icon, kIconPixels);
            return new wxStaticBitmap(&dialog, id,
                                      icon != nullptr ? ToWxBitmap(*icon) : wxBitmap());
        }
        case DialogControlKind::HiddenStatic:
            return nullptr;
    }
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}

}  // namespace

int WxIdOf(int resourceId) {
    switch (resourceId) {
        case options_control::kOk:
            return wxID_OK;
        case options_control::kCancel:
            return wxID_CANCEL;
        // Statics all share one resource id; wxID_ANY gives each of them its own generated id.
        case kStaticId:
            return wxID_ANY;
        default:
            return resourceId;
    }
}

wxRect PixelsOf(const wxWindow& dialog, const DialogUnits& units) {
    const wxPoint at = dialog.ConvertDialogToPixels(wxPoint(units.x, units.y));
    const wxSize size = dialog.ConvertDialogToPixels(wxSize(units.width, units.height));
    return {at, size};
}

void BuildDialog(wxDialog& dialog, const DialogResource& resource,
                 const std::map<int, wxBitmap>& icons) {
    // The client area is sized before any control is made, from the same unit conversion the
    // controls use.
    dialog.SetClientSize(
        PixelsOf(dialog, {0, 0, resource.size.width, resource.size.height}).GetSize());
    for (const DialogControl& control : resource.controls) {
        wxWindow* window = Make(dialog, control, icons);
        if (window == nullptr) {
            continue;
        }
        DialogUnits place = control.place;
        // Only the closed row counts for placing the list, so its resource height, which includes
        // the open list, is dropped.
        if (control.kind == DialogControlKind::DropDownList) {
            place.height = kClosedListHeight;
        }
        const wxRect pixels = PixelsOf(dialog, place);
        // Fitted needs the created control's best size, so it runs after Make.
        window->SetSize(Fitted(pixels, window));
        if (auto label = dynamic_cast<wxStaticText*>(window)) {
            // Wraps to the resource's width in pixels, which Fitted never changes.
            label->Wrap(pixels.width);
        }
    }
}

}  // namespace tessaly
