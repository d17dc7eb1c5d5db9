#include "app/window_resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/fake_front_end.h"
#include "app/menu_commands.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

// A menu written out one line an item: "Popup|command text", "Popup|-" for a separator.
std::vector<std::string> Flatten(const MenuResource& menu) {
    std::vector<std::string> lines;
    for (const MenuPopup& popup : menu.popups) {
        for (const MenuItem& item : popup.items) {
            EXPECT_FALSE(item.checked);
            EXPECT_TRUE(item.enabled);
            lines.push_back(std::string(popup.title) + "|" +
                            (item.IsSeparator()
                                 ? std::string("-")
                                 : std::to_string(item.command) + " " + std::string(item.text)));
        }
    }
    return lines;
}

TEST(WindowResourcesTest, MenusHoldTheirItemsInOrder) {
    EXPECT_EQ(MainMenu().id, 129);
    EXPECT_EQ(Flatten(MainMenu()),
              (std::vector<std::string>{
                  "Options|32771 Program options", "Options|-", "Options|32772 Request a feature",
                  "Rooms|32778 Pogo", "Help|32774 About Tessaly", "Help|-", "Help|32775 Website",
                  "Help|32781 Instructions", "Help|-", "Help|32777 &Submit a bug report"}));
    EXPECT_EQ(TrayMenu().id, 137);
    EXPECT_EQ(
        Flatten(TrayMenu()),
        (std::vector<std::string>{"|32789 Restore", "|-", "|32791 Options", "|-", "|57665 Exit"}));
}

TEST(WindowResourcesTest, EveryMenuCommandIsHandled) {
    TempFolder folder;
    FakeFrontEnd frontEnd;
    SkinLayout skin{frontEnd};
    skin.Initialize(SkinLayout::kSkinSize);
    ProgramSettings settings;
    MenuCommands commands{MenuContext{.skin = skin,
                                      .placement = frontEnd,
                                      .tray = frontEnd,
                                      .dialogs = frontEnd,
                                      .web = frontEnd,
                                      .support = frontEnd,
                                      .settings = settings,
                                      .settingsFile = folder / "Quenlo.ini",
                                      .bugReportSubject = [] { return BugReportSubject{}; },
                                      .settingsChanged = [] {}}};
    for (const MenuResource* menu : {&MainMenu(), &TrayMenu()}) {
        for (const MenuPopup& popup : menu->popups) {
            for (const MenuItem& item : popup.items) {
                if (!item.IsSeparator()) {
                    SCOPED_TRACE(std::string(item.text));
                    EXPECT_TRUE(commands.Execute(item.command));
                }
            }
        }
    }
}

TEST(WindowResourcesTest, CaptionsAndTheAboutBoxShareOnePlace) {
    EXPECT_EQ(window_caption::kMainWindow, "Tessaly 4.0 - Pogo version");
    EXPECT_EQ(AboutBoxDialog().caption, "About Tessaly");
    EXPECT_EQ(OptionsDialog().caption, "Program options");
    EXPECT_EQ(AboutBoxTexts::kTitle, window_caption::kMainWindow);
}

// Each control lies inside its dialog, and no two controls share an id.
void ExpectWellFormed(const DialogResource& dialog) {
    std::set<int> ids;
    for (const DialogControl& control : dialog.controls) {
        SCOPED_TRACE(testing::Message() << control.id << " " << control.text);
        const DialogUnits& p = control.place;
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.height, 0);
        EXPECT_LE(p.x + p.width, dialog.size.width);
        // A drop-down list's height includes its list, which may reach past the dialog.
        if (control.kind != DialogControlKind::DropDownList) {
            EXPECT_LE(p.y + p.height, dialog.size.height);
        }
        if (control.id != kStaticId) {
            EXPECT_TRUE(ids.insert(control.id).second) << "duplicate id";
        }
    }
}

TEST(WindowResourcesTest, OptionsDialogFollowsItsResourceTable) {
    const DialogResource& dialog = OptionsDialog();
    EXPECT_EQ(dialog.id, 130);
    EXPECT_EQ(dialog.size, (Size{214, 151}));
    ExpectWellFormed(dialog);
    EXPECT_EQ(dialog.controls.size(), 20u);
    const struct {
        int id;
        DialogControlKind kind;
        DialogUnits place;
    } samples[] = {
        {options_control::kMinimizeToTray, DialogControlKind::CheckBox, {13, 38, 71, 8}},
        {options_control::kPlayTime, DialogControlKind::DropDownList, {139, 31, 57, 60}},
        {options_control::kSoundBrowse, DialogControlKind::IconButton, {182, 74, 15, 13}},
        {options_control::kSpeedSlider, DialogControlKind::Slider, {37, 104, 140, 14}},
        {options_control::kOk, DialogControlKind::DefaultButton, {23, 130, 50, 14}},
        {options_control::kCancel, DialogControlKind::PushButton, {143, 130, 50, 14}},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.id);
        const DialogControl* control = dialog.Find(s.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, s.kind);
        EXPECT_EQ(control->place, s.place);
    }
    EXPECT_EQ(dialog.Find(options_control::kSoundPlay)->icon, 133);
    EXPECT_EQ(dialog.Find(options_control::kSoundBrowse)->icon, 134);
    EXPECT_EQ(dialog.Find(kStaticId), nullptr);
}

TEST(WindowResourcesTest, AboutBoxHasItsLinkAreasAndNotices) {
    const DialogResource& dialog = AboutBoxDialog();
    EXPECT_EQ(dialog.id, 100);
    ExpectWellFormed(dialog);
    for (const int link : {about_control::kWebsiteLink, about_control::kContactLink}) {
        SCOPED_TRACE(link);
        const DialogControl* control = dialog.Find(link);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, DialogControlKind::HiddenStatic);
    }
    EXPECT_EQ(dialog.Find(about_control::kWarning)->kind, DialogControlKind::CentredText);
    EXPECT_EQ(dialog.Find(about_control::kTrademark)->text, AboutBoxTexts::kTrademark);
    EXPECT_EQ(dialog.Find(about_control::kOk)->kind, DialogControlKind::DefaultButton);

    // In pixels, side by side: a click finds each page in its own area.
    const AboutLinkAreas areas = AboutLinkAreasFor(kStandardDialogBaseUnits);
    EXPECT_EQ(areas.contact, (Bounds{60, 75, 150, 16}));
    EXPECT_EQ(areas.website, (Bounds{225, 75, 150, 16}));
    EXPECT_EQ(AboutLinkAt({230, 80}, areas.website, areas.contact), WebPage::MakerWebsite);
    EXPECT_EQ(AboutLinkAt({200, 80}, areas.website, areas.contact), WebPage::MakerContact);
}

TEST(WindowResourcesTest, DialogUnitsBecomePixelsRoundedToTheNearest) {
    // The main window's template at the standard density is exactly the skin.
    EXPECT_EQ(DialogUnitsToPixels({0, 0, MainWindowLayout::kDialogUnits.width,
                                   MainWindowLayout::kDialogUnits.height},
                                  kStandardDialogBaseUnits),
              (Bounds{0, 0, 227, 328}));
    EXPECT_EQ(DialogUnitsToPixels({23, 130, 50, 14}, kStandardDialogBaseUnits),
              (Bounds{35, 211, 75, 23}));
    EXPECT_EQ(DialogUnitsToPixels({23, 130, 50, 14}, {12, 26}), (Bounds{69, 423, 150, 46}));
}

TEST(WindowResourcesTest, MainWindowButtonsSitInTheClientArea) {
    ASSERT_EQ(MainWindowLayout::Buttons().size(), 4u);
    int defaults = 0;
    for (const MainWindowControl& button : MainWindowLayout::Buttons()) {
        SCOPED_TRACE(std::string(button.caption));
        EXPECT_EQ((Size{button.bounds.width, button.bounds.height}), MainWindowLayout::kButtonSize);
        EXPECT_LE(button.bounds.Bottom(), MainWindowLayout::kClientSize.height);
        EXPECT_LE(button.bounds.Right(), MainWindowLayout::kClientSize.width);
        defaults += button.isDefault ? 1 : 0;
    }
    EXPECT_EQ(defaults, 1) << "Show Hint is the default button";
    EXPECT_LE(MainWindowLayout::kDisplay.Right(), MainWindowLayout::kClientSize.width);
}

}  // namespace
}  // namespace tessaly
