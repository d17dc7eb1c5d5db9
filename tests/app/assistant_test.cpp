/*
 * Tests the assistant driven through fakes: one main window plays every front-end role, a headless
 * loop runs its timers and message pump, and a temporary folder with no settings file gives the
 * defaults. The checks cover the empty display, text slots on resize and collapse, telling
 * commands apart by id, stopping every timer on destruction, the bug report, and drawing with lent
 * pictures.
 */
#include "app/assistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/fake_front_end.h"
#include "app/headless_loop.h"
#include "config/temp_folder.h"
#include "diagnostics/diagnostic_log.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

// A program in the folder, its settings beside it.
ProgramPlaces PlacesIn(const std::filesystem::path& folder) {
    // The bug report test expects this same path back as its settings file.
    return {.programFolder = folder.string(), .settingsFile = folder / "Quenlo.ini"};
}

// The fake front end as a whole main window: the client area is the window less a fixed frame.
class FakeMainWindow : public FakeFrontEnd {
  public:
    static constexpr Size kFrame{8, 52};

    // Sized as the 227 × 328 client area plus the frame, so ClientSize starts at the full size the
    // resize test returns to.
    FakeMainWindow() { windowSize = {227 + kFrame.width, 328 + kFrame.height}; }

    Size ClientSize() const override {
        // Only windowSize drives the client size, so the collapse checks expecting 227 × 96 hold
        // once the window is 235 × 148 (227 + 8 by 96 + 52).
        return {windowSize.width - kFrame.width, windowSize.height - kFrame.height};
    }
};

class AssistantTest : public ::testing::Test {
  protected:
    // Each fixture test sees a started assistant; the standalone tests call Start themselves.
    AssistantTest() { assistant_.Start(); }

    TempFolder folder_;  // no settings file: the defaults
    FakeDesktop desktop_;
    HeadlessLoop loop_{desktop_};
    SystemWallClock clock_;
    FakeMainWindow window_;
    // Declared last, so it is built after and destroyed before the folder, desktop, loop, clock
    // and window it is handed references to.
    Assistant assistant_{desktop_,
                         FrontEnd{.window = window_,
                                  .skin = window_,
                                  .display = window_,
                                  .placement = window_,
                                  .tray = window_,
                                  .sound = window_,
                                  .web = window_,
                                  .support = window_,
                                  .dialogs = window_,
                                  .timers = loop_,
                                  .pump = loop_},
                         PlacesIn(folder_.path()), clock_};
};

TEST_F(AssistantTest, TheDisplayStartsEmptyShowingTheFeltAlone) {
    EXPECT_EQ(assistant_.Display().State(), "");
    const Image& picture = assistant_.PaintDisplayPicture({220, 180});
    ASSERT_EQ(picture.size(), (Size{220, 180}));
    const Image& skin = ProgramResources().Find(SkinLayout::kSkinId);
    // Display pixel (x, y) is checked against skin pixel (x + 8, y + 11): (0, 0) against (8, 11),
    // (150, 100) against (158, 111).
    EXPECT_EQ(picture.pixel(0, 0), skin.pixel(8, 11));
    EXPECT_EQ(picture.pixel(150, 100), skin.pixel(158, 111));
    EXPECT_EQ(assistant_.Display().PaintCount(), 0) << "an empty display does not blink";
}

TEST_F(AssistantTest, SizeChangesMoveTheTextSlots) {
    assistant_.OnSize({227, 96});
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 75, 143, 17}));
    // A 0 × 0 size leaves the slots where the last real size put them.
    assistant_.OnSize({0, 0});
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 75, 143, 17}))
        << "minimized";

    assistant_.OnSize({227, 328});
    assistant_.OnCommand(static_cast<int>(ControlId::Collapse));
    EXPECT_EQ(window_.ClientSize(), (Size{227, 96}));
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kClockSlot), (Bounds{168, 77, 59, 15}));
}

// The windows pass every button press and menu choice on by its id; the assistant tells them
// apart.
TEST_F(AssistantTest, ButtonsAndMenusReachTheirCommandsByTheirIds) {
    struct Case {
        const char* what;
        int command;
        bool taken;
        std::string logged;  // the front end's last call, empty for none
    };
    // Taken means OnCommand reports the id as handled; an id can be taken yet call nothing, as
    // AutoPlay and Show Hint are expected to do while no game is found.
    const Case cases[] = {
        {"About", static_cast<int>(MenuCommand::About), true, "RunAboutBox"},
        {"options from the tray", static_cast<int>(MenuCommand::TrayOptions), true,
         "RunOptionsDialog"},
        {"AutoPlay without a game: taken, refused", static_cast<int>(ControlId::AutoPlay), true,
         ""},
        {"Show Hint without a game", static_cast<int>(ControlId::ShowHint), true, ""},
        {"the board display is no button", static_cast<int>(ControlId::Display), false, ""},
        {"unknown", 4242, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so the last logged call can only come from this command.
        window_.log.clear();
        EXPECT_EQ(assistant_.OnCommand(c.command), c.taken);
        EXPECT_EQ(window_.log.empty() ? "" : window_.log.back(), c.logged);
        // No command here, AutoPlay included, may leave auto play switched on.
        EXPECT_FALSE(assistant_.Cycle().AutoPlayOn());
    }
    // Collapse runs after the loop because it changes the client size for the cases that follow.
    assistant_.OnCommand(static_cast<int>(ControlId::Collapse));
    EXPECT_EQ(window_.ClientSize(), (Size{227, 96})) << "Collapse";
}

// Timers call the assistant back: none may be left running once it is gone, whichever the
// front end started.
TEST(AssistantLifeTest, NoTimerOutlivesTheAssistant) {
    TempFolder folder;
    FakeDesktop desktop;
    HeadlessLoop loop{desktop};
    SystemWallClock clock;
    FakeMainWindow window;
    auto assistant = std::make_unique<Assistant>(desktop,
                                                 FrontEnd{.window = window,
                                                          .skin = window,
                                                          .display = window,
                                                          .placement = window,
                                                          .tray = window,
                                                          .sound = window,
                                                          .web = window,
                                                          .support = window,
                                                          .dialogs = window,
                                                          .timers = loop,
                                                          .pump = loop},
                                                 PlacesIn(folder.path()), clock);
    assistant->Start();
    // Three timers the test starts itself, beside Monitor and ClockEnable, which Start must
    // already have running; destruction has to stop both kinds.
    for (const TimerId id : {TimerId::HintWait, TimerId::KeepGameInFront, TimerId::TrayHide}) {
        loop.StartTimer(id, 1000);
    }
    ASSERT_TRUE(loop.TimerRunning(TimerId::Monitor));
    ASSERT_TRUE(loop.TimerRunning(TimerId::ClockEnable));

    // The loop is declared before the assistant and outlives it, so its timers can still be
    // queried after the reset.
    assistant.reset();
    for (const TimerId id : kAllTimers) {
        EXPECT_FALSE(loop.TimerRunning(id)) << static_cast<int>(id);
    }
}

// A report made before any game was seen still says everything the program knows.
TEST_F(AssistantTest, ABugReportHoldsWhatTheProgramKnowsNow) {
    // Recorded first so the report's recent events cannot be empty even with no game seen.
    Diagnostics().Record(DiagnosticEvent::BrowserLost, {7});
    const BugReportContents report = assistant_.BugReport();
    EXPECT_EQ(report.description, "") << "the user's words are the window's to add";
    EXPECT_EQ(report.settingsFile, folder_.path() / "Quenlo.ini");
    // Thirty-one dots: a state string in which no element is present.
    EXPECT_EQ(report.stateString, std::string(31, '.'));
    EXPECT_EQ(report.diagnosticLine, assistant_.Skin().SlotText(SkinLayout::kScreenInfoSlot));
    EXPECT_EQ(report.recentEvents, Diagnostics().Lines());
    EXPECT_FALSE(report.recentEvents.empty());
    EXPECT_TRUE(report.lastFrame.empty());
}

// The pictures a front end lends, the user's overrides among them, are the ones drawn.
TEST(AssistantPicturesTest, TheDisplayIsDrawnWithTheLentPictures) {
    // A copy of the program's pictures whose skin is filled with one colour and added under the
    // skin's own id.
    ResourceRegistry pictures = ProgramResources();
    Image skin = pictures.Find(SkinLayout::kSkinId);
    skin.Fill(MakeColor(1, 2, 3));
    pictures.Add(SkinLayout::kSkinId, skin);
    TempFolder folder;
    FakeDesktop desktop;
    HeadlessLoop loop{desktop};
    SystemWallClock clock;
    FakeMainWindow window;
    Assistant assistant{desktop,
                        FrontEnd{.window = window,
                                 .skin = window,
                                 .display = window,
                                 .placement = window,
                                 .tray = window,
                                 .sound = window,
                                 .web = window,
                                 .support = window,
                                 .dialogs = window,
                                 .timers = loop,
                                 .pump = loop},
                        PlacesIn(folder.path()), clock, pictures};
    assistant.Start();
    // Any display pixel drawn from the filled skin shows that one colour.
    EXPECT_EQ(assistant.PaintDisplayPicture({220, 180}).pixel(150, 100), MakeColor(1, 2, 3));
}

}  // namespace
}  // namespace tessaly
