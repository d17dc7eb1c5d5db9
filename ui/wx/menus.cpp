#include "ui/wx/menus.h"

#include "app/menu_commands.h"
#include "res/program_resources.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

int Id(MenuCommand command) {
    return static_cast<int>(command);
}
int Id(ExtraCommand command) {
    return static_cast<int>(command);
}

}  // namespace

std::unique_ptr<wxMenuBar> MakeMainMenu() {
    auto options = new wxMenu;
    options->Append(Id(MenuCommand::ProgramOptions), "Program options");
    options->AppendSeparator();
    options->Append(Id(MenuCommand::RequestAFeature), "Request a feature");

    auto rooms = new wxMenu;
    rooms->Append(Id(MenuCommand::Pogo), "Pogo");
    rooms->Append(Id(ExtraCommand::PracticeGame), "Practice game");

    auto help = new wxMenu;
    help->Append(Id(MenuCommand::About), "About Tessaly");
    help->AppendSeparator();
    help->Append(Id(MenuCommand::Website), "Website");
    help->Append(Id(MenuCommand::Instructions), "Instructions");
    help->Append(Id(ExtraCommand::WhatTessalySees), "What Tessaly sees");
    help->AppendSeparator();
    help->Append(Id(MenuCommand::BugReport), "&Submit a bug report");

    auto bar = std::make_unique<wxMenuBar>();
    bar->Append(options, "Options");
    bar->Append(rooms, "Rooms");
    bar->Append(help, "Help");
    return bar;
}

std::unique_ptr<wxMenu> MakeTrayMenu() {
    auto menu = std::make_unique<wxMenu>();
    menu->Append(Id(MenuCommand::Restore), "Restore");
    menu->AppendSeparator();
    menu->Append(Id(MenuCommand::TrayOptions), "Options");
    menu->AppendSeparator();
    menu->Append(Id(MenuCommand::Exit), "Exit");
    return menu;
}

wxIconBundle ProgramIcons() {
    wxIconBundle bundle;
    for (const int size : {16, 32, 48}) {
        if (const Image* picture = ProgramIcon(128, size)) {
            wxIcon icon;
            icon.CopyFromBitmap(ToWxBitmap(*picture));
            bundle.AddIcon(icon);
        }
    }
    return bundle;
}

}  // namespace tessaly
