#include "app/menu_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/fake_front_end.h"
#include "config/temp_folder.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {
namespace {

class MenuCommandsTest : public ::testing::Test {
  protected:
    MenuCommandsTest() { skin_.Initialize(SkinLayout::kSkinSize); }

    CConfig Config() const { return CConfig::AtFile(settingsFile_); }
    void ClearLog() { frontEnd_.log.clear(); }

    TempFolder folder_;
    std::filesystem::path settingsFile_ = folder_ / "Quenlo.ini";
    FakeFrontEnd frontEnd_;
    SkinLayout skin_{frontEnd_};
    ProgramSettings settings_;
    BugReportSubject subject_;
    int settingsChanges_ = 0;
    MenuCommands commands_{MenuContext{
        .skin = skin_,
        .placement = frontEnd_,
        .tray = frontEnd_,
        .dialogs = frontEnd_,
        .web = frontEnd_,
        .support = frontEnd_,
        .settings = settings_,
        .settingsFile = settingsFile_,
        .bugReportSubject = [this] { return subject_; },
        .settingsChanged = [this] { ++settingsChanges_; },
    }};
};

TEST_F(MenuCommandsTest, OptionsOkSavesReloadsAndReappliesOnTop) {
    for (const MenuCommand command : {MenuCommand::ProgramOptions, MenuCommand::TrayOptions}) {
        SCOPED_TRACE(static_cast<int>(command));
        settings_ = ProgramSettings{};
        ClearLog();
        frontEnd_.onOptionsDialog = [](OptionsModel& model) {
            model.SetAlwaysOnTop(false);
            model.SelectPlayTime(0);
            model.Ok();
        };
        EXPECT_TRUE(commands_.Execute(static_cast<int>(command)));
        EXPECT_FALSE(settings_.AlwaysOnTop);
        EXPECT_EQ(settings_.PlayTime, 0);
        EXPECT_EQ(settings_, LoadSettings(Config()));
        EXPECT_EQ(frontEnd_.log, (std::vector<std::string>{"RunOptionsDialog", "SetTopmost off"}))
            << "on top is re-applied without coming to the front";
    }
    EXPECT_EQ(settingsChanges_, 2);
}

TEST_F(MenuCommandsTest, OptionsCancelChangesNothing) {
    settings_.PlaySpeed = 0;
    frontEnd_.onOptionsDialog = [](OptionsModel& model) {
        model.Default();
        model.Cancel();
    };
    ClearLog();
    commands_.ProgramOptions();
    ProgramSettings expected;
    expected.PlaySpeed = 1;  // the dialog's correction of an impossible speed stays
    EXPECT_EQ(settings_, expected);
    EXPECT_FALSE(std::filesystem::exists(Config().path()));
    EXPECT_EQ(settingsChanges_, 0);
    EXPECT_EQ(frontEnd_.log, std::vector<std::string>{"RunOptionsDialog"});
}

// A settings file that refuses the OK (held open elsewhere, its folder made read-only): the
// choices hold for this run, the status line says they were not kept, the log says where.
TEST_F(MenuCommandsTest, OptionsTheFileRefusesHoldForTheRunAndAreReported) {
    std::filesystem::create_directory(settingsFile_);
    Diagnostics().Clear();
    frontEnd_.onOptionsDialog = [](OptionsModel& model) {
        model.SetAlwaysOnTop(false);
        model.MoveSpeedSlider(7);
        model.Ok();
    };
    commands_.ProgramOptions();
    EXPECT_FALSE(settings_.AlwaysOnTop);
    EXPECT_EQ(settings_.PlaySpeed, 7);
    EXPECT_EQ(skin_.SlotText(SkinLayout::kStatusSlot), kOptionsNotSaved);
    EXPECT_TRUE(std::filesystem::is_directory(settingsFile_));
    const std::vector<std::string> lines = Diagnostics().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("options not saved"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("Quenlo.ini"), std::string::npos) << lines.back();
}

TEST_F(MenuCommandsTest, BugReportShowsTheScreenWhileTheReportIsOpen) {
    const struct {
        const char* name;
        BugReportSubject subject;
        std::string during;
        std::string call;
    } cases[] = {
        {"game located", {3, {12, 345}, 77}, "Screen: 3:12,345", "BugReport hlpmenu 77"},
        {"no game", {0, {0, 0}, kNoWindow}, "before", "BugReport hlpmenu 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skin_.SetSlotText(SkinLayout::kScreenInfoSlot, "before", false);
        subject_ = c.subject;
        std::string during;
        frontEnd_.onBugReport = [&] { during = skin_.SlotText(SkinLayout::kScreenInfoSlot); };
        ClearLog();
        EXPECT_TRUE(commands_.Execute(static_cast<int>(MenuCommand::BugReport)));
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(skin_.SlotText(SkinLayout::kScreenInfoSlot), " ");
        EXPECT_NE(std::find(frontEnd_.log.begin(), frontEnd_.log.end(), c.call),
                  frontEnd_.log.end());
    }
}

TEST_F(MenuCommandsTest, SimpleCommandsReachTheirService) {
    const struct {
        MenuCommand command;
        const char* call;
    } cases[] = {
        {MenuCommand::RequestAFeature, "RequestAFeature"},
        {MenuCommand::Website, "Forum"},
        {MenuCommand::Instructions, "HelpFile"},
        {MenuCommand::About, "RunAboutBox"},
        {MenuCommand::Exit, "RequestClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ClearLog();
        EXPECT_TRUE(commands_.Execute(static_cast<int>(c.command)));
        EXPECT_EQ(frontEnd_.log, std::vector<std::string>{c.call});
    }
    EXPECT_FALSE(commands_.Execute(1011));
    EXPECT_TRUE(frontEnd_.pages.empty());
}

TEST_F(MenuCommandsTest, PogoOpensTheGamesFixedSecurePage) {
    EXPECT_TRUE(commands_.Execute(static_cast<int>(MenuCommand::Pogo)));
    EXPECT_EQ(frontEnd_.pages, std::vector<WebPage>{WebPage::GamePage});
    EXPECT_EQ(PageAddress(WebPage::GamePage), "https://www.pogo.com/games/jth");
    for (const WebPage page : {WebPage::MakerWebsite, WebPage::MakerContact}) {
        EXPECT_TRUE(PageAddress(page).starts_with("https://"));
    }
}

TEST_F(MenuCommandsTest, TrayIconRoundTrip) {
    commands_.HideToTray();
    EXPECT_TRUE(frontEnd_.hidden);
    EXPECT_TRUE(frontEnd_.trayIcon);

    ClearLog();
    EXPECT_EQ(commands_.HandleTrayMessage(1, static_cast<int>(TrayMouse::RightButtonDown)), 0);
    EXPECT_EQ(commands_.HandleTrayMessage(1, static_cast<int>(TrayMouse::ContextMenu)), 0);
    EXPECT_EQ(commands_.HandleTrayMessage(2, static_cast<int>(TrayMouse::LeftDoubleClick)), 0);
    EXPECT_EQ(commands_.HandleTrayMessage(1, 512), 0);  // a mouse move
    EXPECT_EQ(frontEnd_.log, (std::vector<std::string>{"BringToForeground", "ShowTrayMenu",
                                                       "BringToForeground", "ShowTrayMenu"}));
    EXPECT_TRUE(frontEnd_.hidden) << "another icon's double-click is not ours";

    commands_.HandleTrayMessage(1, static_cast<int>(TrayMouse::LeftDoubleClick));
    EXPECT_FALSE(frontEnd_.hidden);
    EXPECT_FALSE(frontEnd_.trayIcon);
    EXPECT_EQ(frontEnd_.log.back(), "BringToForeground");

    commands_.HideToTray();
    EXPECT_TRUE(commands_.Execute(static_cast<int>(MenuCommand::Restore)));
    EXPECT_FALSE(frontEnd_.hidden);
    EXPECT_FALSE(frontEnd_.trayIcon);

    commands_.HideToTray();
    commands_.OnClose();
    EXPECT_FALSE(frontEnd_.trayIcon);
}

TEST(AboutBoxTest, LinksAreHitInsideTheirAreasOnly) {
    const Bounds website{100, 50, 80, 12};
    const Bounds contact{100, 80, 80, 12};
    const struct {
        Point cursor;
        std::optional<WebPage> page;
    } cases[] = {
        {{100, 50}, WebPage::MakerWebsite}, {{179, 61}, WebPage::MakerWebsite},
        {{180, 61}, std::nullopt},          {{120, 85}, WebPage::MakerContact},
        {{120, 92}, std::nullopt},          {{99, 85}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x << "," << c.cursor.y);
        EXPECT_EQ(AboutLinkAt(c.cursor, website, contact), c.page);
    }
}

}  // namespace
}  // namespace tessaly
