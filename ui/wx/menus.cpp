/*
 * Builds wx menus from the design's menu tables. MakePopup turns one popup's items into a wxMenu
 * and puts the two ExtraCommand items right after Pogo and Instructions. MakeMainMenu lays the
 * popups on a bar under their titles, and MakeTrayMenu uses the tray table's first popup. Item
 * commands serve directly as wx ids, so menu events carry the design's command values.
 */
#include "ui/wx/menus.h"

#include "app/menu_commands.h"
#include "app/window_resources.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

// Enum values are the wx ids, so a cast is the whole mapping.
int Id(MenuCommand command) {
    return static_cast<int>(command);
}
int Id(ExtraCommand command) {
    return static_cast<int>(command);
}
wxString ToWx(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

}  // namespace

namespace {

std::unique_ptr<wxMenu> MakePopup(const MenuPopup& popup) {
    auto menu = std::make_unique<wxMenu>();
    for (const MenuItem& item : popup.items) {
        if (item.IsSeparator()) {
            menu->AppendSeparator();
            continue;
        }
        // Only items marked checked in the table become check items; the rest are plain.
        wxMenuItem* entry = item.checked ? menu->AppendCheckItem(item.command, ToWx(item.text))
                                         : menu->Append(item.command, ToWx(item.text));
        entry->Check(item.checked && entry->IsCheckable());
        entry->Enable(item.enabled);
        // The Linux window's own items follow the design's item they belong with.
        if (item.command == Id(MenuCommand::Pogo)) {
            menu->Append(Id(ExtraCommand::PracticeGame), "Practice game");
        } else if (item.command == Id(MenuCommand::Instructions)) {
            menu->Append(Id(ExtraCommand::WhatTessalySees), "What Tessaly sees");
        }
    }
    return menu;
}

}  // namespace

std::unique_ptr<wxMenuBar> MakeMainMenu() {
    auto bar = std::make_unique<wxMenuBar>();
    for (const MenuPopup& popup : MainMenu().popups) {
        // release hands ownership of the popup to the bar.
        bar->Append(MakePopup(popup).release(), ToWx(popup.title));
    }
    return bar;
}

std::unique_ptr<wxMenu> MakeTrayMenu() {
    // The tray table must hold at least one popup, because front() is read unchecked.
    return MakePopup(TrayMenu().popups.front());
}

wxIconBundle ProgramIcons() {
    wxIconBundle bundle;
    for (const int size : {16, 32, 48}) {
        // A size with no picture is skipped, so the bundle can hold fewer than three icons.
        if (const Image* picture = ProgramIcon(resource_ids::kPuzzleIcon, size)) {
            wxIcon icon;
            icon.CopyFromBitmap(ToWxBitmap(*picture));
            bundle.AddIcon(icon);
        }
    }
    return bundle;
}

}  // namespace tessaly
