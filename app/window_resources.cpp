/*
 * Holds the program's menus, dialog layouts and main-window buttons as constant tables and hands
 * them out through accessors. Each menu and dialog is wrapped around its table once, on the first
 * call, as a function-local static. DialogResource::Find looks a control up by id.
 * DialogUnitsToPixels turns a layout's dialog units into pixels from the font's base units.
 * Start-up reads the button table through MainWindowLayout::Buttons to place the four buttons.
 */
#include "app/window_resources.h"

#include <array>
#include <cstdint>

#include "app/about_box.h"
#include "app/menu_commands.h"
#include "app/options_model.h"

namespace tessaly {

namespace {

// Menu items carry their command as a plain int, and this constexpr cast keeps every menu table a
// compile-time constant.
constexpr int Command(MenuCommand command) {
    return static_cast<int>(command);
}

// A default-constructed item, placed between groups of entries in both the main and tray menus.
constexpr MenuItem kSeparator{};

constexpr std::array kOptionsItems = {
    MenuItem{Command(MenuCommand::ProgramOptions), "Program options"},
    kSeparator,
    MenuItem{Command(MenuCommand::RequestAFeature), "Request a feature"},
};
constexpr std::array kRoomsItems = {
    MenuItem{Command(MenuCommand::Pogo), "Pogo"},
};
constexpr std::array kHelpItems = {
    MenuItem{Command(MenuCommand::About), "About Tessaly"},
    kSeparator,
    MenuItem{Command(MenuCommand::Website), "Website"},
    MenuItem{Command(MenuCommand::Instructions), "Instructions"},
    kSeparator,
    MenuItem{Command(MenuCommand::BugReport), "&Submit a bug report"},
};
constexpr std::array kMainPopups = {
    MenuPopup{"Options", kOptionsItems},
    MenuPopup{"Rooms", kRoomsItems},
    MenuPopup{"Help", kHelpItems},
};

constexpr std::array kTrayItems = {
    MenuItem{Command(MenuCommand::Restore), "Restore"},     kSeparator,
    MenuItem{Command(MenuCommand::TrayOptions), "Options"}, kSeparator,
    MenuItem{Command(MenuCommand::Exit), "Exit"},
};
// A single untitled popup wraps the tray items, so the tray menu has the same popup-of-items shape
// as the main menu.
constexpr std::array kTrayPopups = {MenuPopup{"", kTrayItems}};

using Kind = DialogControlKind;
namespace oc = options_control;
namespace ac = about_control;

// Rectangles are x, y, width, height in dialog units. Each IconButton entry ends with an icon id,
// the same 133 and 134 that start-up loads at 16 x 16 for this dialog.
const std::array kOptionsControls = {
    DialogControl{kStaticId, Kind::GroupBox, "General", {7, 7, 83, 43}},
    DialogControl{oc::kAlwaysOnTop, Kind::CheckBox, "Always on top", {13, 16, 66, 10}},
    DialogControl{oc::kAlwaysHint, Kind::CheckBox, "Always hint", {13, 27, 66, 10}},
    DialogControl{oc::kMinimizeToTray, Kind::CheckBox, "Minimize to tray", {13, 38, 71, 8}},
    DialogControl{kStaticId, Kind::GroupBox, "Auto play", {93, 7, 112, 43}},
    DialogControl{oc::kAlwaysPlayAgain, Kind::CheckBox, "Always play again", {99, 18, 79, 10}},
    DialogControl{kStaticId, Kind::Label, "Play Time", {100, 33, 33, 10}},
    // The height includes the dropped-down list.
    DialogControl{oc::kPlayTime, Kind::DropDownList, "", {139, 31, 57, 60}},
    DialogControl{kStaticId, Kind::GroupBox, "Sound", {7, 52, 198, 39}},
    DialogControl{oc::kPlaySoundOnStart, Kind::CheckBox, "Play sound on startup", {18, 61, 88, 10}},
    DialogControl{oc::kSoundFile, Kind::Edit, "", {17, 74, 138, 12}},
    DialogControl{oc::kSoundPlay, Kind::IconButton, "", {162, 74, 15, 13}, 133},
    DialogControl{oc::kSoundBrowse, Kind::IconButton, "", {182, 74, 15, 13}, 134},
    // Its caption shows the speed once the dialog is open (OptionsModel::SpeedCaption).
    DialogControl{oc::kSpeedGroup, Kind::GroupBox, "Play Speed", {7, 95, 198, 28}},
    DialogControl{oc::kSpeedSlider, Kind::Slider, "", {37, 104, 140, 14}},
    DialogControl{kStaticId, Kind::Label, "fast", {21, 108, 14, 8}},
    DialogControl{kStaticId, Kind::Label, "slow", {177, 108, 14, 8}},
    DialogControl{oc::kOk, Kind::DefaultButton, "OK", {23, 130, 50, 14}},
    DialogControl{oc::kDefault, Kind::PushButton, "Default", {83, 130, 50, 14}},
    DialogControl{oc::kCancel, Kind::PushButton, "Cancel", {143, 130, 50, 14}},
};

// The about box's layout is the program's own: the icon and the two title lines at the top, OK
// at the right, the two link areas under their labels, the two notices centred below.
const std::array kAboutControls = {
    DialogControl{kStaticId, Kind::Icon, "", {10, 10, 21, 20}, 128},
    DialogControl{kStaticId, Kind::Label, AboutBoxTexts::kTitle, {40, 10, 150, 8}},
    DialogControl{kStaticId, Kind::Label, AboutBoxTexts::kRightsNotice, {40, 21, 210, 8}},
    DialogControl{ac::kOk, Kind::DefaultButton, "OK", {203, 7, 50, 14}},
    DialogControl{kStaticId, Kind::Label, "Contact", {40, 36, 100, 8}},
    DialogControl{ac::kContactLink, Kind::HiddenStatic, "", {40, 46, 100, 10}},
    DialogControl{kStaticId, Kind::Label, "Website", {150, 36, 100, 8}},
    DialogControl{ac::kWebsiteLink, Kind::HiddenStatic, "", {150, 46, 100, 10}},
    DialogControl{ac::kWarning, Kind::CentredText, AboutBoxTexts::kWarning, {7, 64, 246, 24}},
    DialogControl{ac::kTrademark, Kind::CentredText, AboutBoxTexts::kTrademark, {7, 92, 246, 18}},
};

// Rectangles in client pixels, x, y, width, height, which StartupButtonBounds returns during the
// LayOutButtons step. Only the Show Hint entry sets the trailing field.
const std::array kMainButtons = {
    MainWindowControl{ControlId::ShowHint, "Show Hint", {16, 234, 90, 28}, true},
    MainWindowControl{ControlId::PlayHint, "Play Hint", {16, 271, 90, 28}},
    MainWindowControl{ControlId::AutoPlay, "AutoPlay", {122, 234, 90, 28}},
    MainWindowControl{ControlId::Collapse, "Collapse", {122, 271, 90, 28}},
};

// The system's rounding of a * b / c: to the nearest, halves away from zero.
int MulDiv(int a, int b, int c) {
    // The product is formed in 64 bits, so no pair of int arguments can overflow before the
    // division.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    // Integer division truncates toward zero, so half the divisor is added for a non-negative
    // product and subtracted otherwise. Example: MulDiv(2, 3, 4) is (6 + 2) / 4 = 2 rather than 1,
    // and MulDiv(-2, 3, 4) is (-6 - 2) / 4 = -2.
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

const MenuResource& MainMenu() {
    // Built on the first call and returned by reference, so every caller sees the same object.
    static const MenuResource menu{129, kMainPopups};
    return menu;
}

const MenuResource& TrayMenu() {
    static const MenuResource menu{137, kTrayPopups};
    return menu;
}

const DialogControl* DialogResource::Find(int controlId) const {
    // Every static control shares kStaticId, so a search for it would just return the first of
    // many; null is returned instead.
    if (controlId == kStaticId) {
        return nullptr;
    }
    for (const DialogControl& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    // An id that is not in the table also gives null.
    return nullptr;
}

const DialogResource& OptionsDialog() {
    static const DialogResource dialog{130,        window_caption::kOptions, "MS Sans Serif", 8,
                                       {214, 151}, kOptionsControls};
    return dialog;
}

const DialogResource& AboutBoxDialog() {
    static const DialogResource dialog{
        100, window_caption::kAboutBox, "MS Sans Serif", 8, {260, 116}, kAboutControls};
    return dialog;
}

Bounds DialogUnitsToPixels(const DialogUnits& units, Size baseUnits) {
    // Horizontal values scale by the base width over 4, vertical ones by the base height over 8.
    // With base units 7 x 16, the General box {7, 7, 83, 43} becomes x 12, y 14, width 145, height
    // 86, since 49/4 and 581/4 round down.
    return {MulDiv(units.x, baseUnits.width, 4), MulDiv(units.y, baseUnits.height, 8),
            MulDiv(units.width, baseUnits.width, 4), MulDiv(units.height, baseUnits.height, 8)};
}

// Returns a view over the static table, so it stays valid for the life of the program.
std::span<const MainWindowControl> MainWindowLayout::Buttons() {
    return kMainButtons;
}

}  // namespace tessaly
