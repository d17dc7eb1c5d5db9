#pragma once

#include <span>
#include <string_view>

#include "app/front_end.h"
#include "base/geometry.h"

namespace tessaly {

// The program's windows as data: captions, menus and dialog layouts, decided here once so that
// every front end (wxWidgets, Win32) builds the same windows from them.

namespace window_caption {
inline constexpr std::string_view kMainWindow = "Tessaly 4.0 - Pogo version";
inline constexpr std::string_view kAboutBox = "About Tessaly";
inline constexpr std::string_view kOptions = "Program options";
inline constexpr std::string_view kTrayTip = "Tessaly";
}  // namespace window_caption

// One entry of a popup menu: a command with its text, or a separator. No item of the program's
// menus is checked or disabled; the fields are there so front ends need no special cases.
struct MenuItem {
    int command = 0;  // 0 for a separator
    std::string_view text;
    bool checked = false;
    bool enabled = true;

    bool IsSeparator() const { return command == 0; }
};

struct MenuPopup {
    std::string_view title;  // empty for the tray menu's single popup
    std::span<const MenuItem> items;
};

struct MenuResource {
    int id = 0;
    std::span<const MenuPopup> popups;
};

// Menu 129, the main window's menu bar: "Options", "Rooms", "Help".
const MenuResource& MainMenu();
// Menu 137, the tray icon's menu: one popup with Restore, Options and Exit.
const MenuResource& TrayMenu();

// A rectangle in dialog units: x and width in quarters, y and height in eighths of the dialog
// font's average character size.
struct DialogUnits {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DialogUnits&, const DialogUnits&) = default;
};

enum class DialogControlKind {
    GroupBox,
    CheckBox,
    Label,         // left-aligned static text
    CentredText,   // centred static text
    DropDownList,  // a list without an edit field
    Edit,          // single line, scrolling horizontally
    IconButton,    // a push button showing a 16 x 16 icon (`icon`)
    Slider,        // horizontal, ticks on both sides
    PushButton,
    DefaultButton,  // the push button Enter presses
    Icon,           // a picture of program icon `icon`
    HiddenStatic,   // an invisible static whose rectangle serves as an area (the about box's links)
};

// Controls without an id of their own carry this one.
inline constexpr int kStaticId = -1;

struct DialogControl {
    int id = kStaticId;
    DialogControlKind kind = DialogControlKind::Label;
    std::string_view text;
    DialogUnits place;
    int icon = 0;  // for IconButton and Icon
};

struct DialogResource {
    int id = 0;
    std::string_view caption;
    std::string_view font;  // the design's dialog font, 8 points
    int fontPoints = 8;
    Size size;  // in dialog units
    std::span<const DialogControl> controls;

    // The control of that id; nothing for kStaticId or an unknown id.
    const DialogControl* Find(int controlId) const;
};

// Dialog 130, "Program options".
const DialogResource& OptionsDialog();
// Dialog 100, the about box.
const DialogResource& AboutBoxDialog();

// The options dialog's control ids.
namespace options_control {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kSpeedGroup = 1001;
inline constexpr int kSoundPlay = 1036;
inline constexpr int kSoundBrowse = 1037;
inline constexpr int kSoundFile = 1040;
inline constexpr int kPlayTime = 1041;
inline constexpr int kAlwaysPlayAgain = 1042;
inline constexpr int kAlwaysOnTop = 1043;
inline constexpr int kAlwaysHint = 1044;
inline constexpr int kSpeedSlider = 1045;
inline constexpr int kPlaySoundOnStart = 1047;
inline constexpr int kDefault = 1161;
inline constexpr int kMinimizeToTray = 1263;
}  // namespace options_control

// The about box's control ids.
namespace about_control {
inline constexpr int kOk = 1;
inline constexpr int kTrademark = 999;
inline constexpr int kWarning = 1000;
inline constexpr int kWebsiteLink = 1062;
inline constexpr int kContactLink = 1063;
}  // namespace about_control

// The pixels of a dialog-unit rectangle for a dialog font whose average character is
// `baseUnits` pixels (6 x 13 for the design's 8-point font at 96 pixels per inch), rounded to
// the nearest pixel as the system rounds them.
Bounds DialogUnitsToPixels(const DialogUnits& units, Size baseUnits);
inline constexpr Size kStandardDialogBaseUnits{6, 13};

// The main window (dialog 102): its client area at the standard density, in pixels, and where
// its controls are before any collapse.
struct MainWindowControl {
    ControlId id;
    std::string_view caption;
    Bounds bounds;  // client pixels
    bool isDefault = false;
};

struct MainWindowLayout {
    static constexpr Size kDialogUnits{151, 202};
    // The size of the skin, which it is painted with.
    static constexpr Size kClientSize{227, 328};
    static constexpr Size kButtonSize{90, 28};
    // The four bitmap buttons, in the order start-up places them.
    static std::span<const MainWindowControl> Buttons();
    // The board display where the skin's felt is drawn for it: at (8, 11), over the felt down to
    // the statistics strip.
    static constexpr Bounds kDisplay{8, 11, 212, 176};
};

}  // namespace tessaly
