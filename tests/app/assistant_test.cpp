#include "app/assistant.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/fake_front_end.h"
#include "app/headless_loop.h"
#include "config/temp_folder.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

// A program in the folder, its settings beside it.
ProgramPlaces PlacesIn(const std::filesystem::path& folder) {
    return {.programFolder = folder.string(), .settingsFile = folder / "Quenlo.ini"};
}

// The fake front end as a whole main window: the client area is the window less a fixed frame.
class FakeMainWindow : public FakeFrontEnd {
  public:
    static constexpr Size kFrame{8, 52};

    FakeMainWindow() { windowSize = {227 + kFrame.width, 328 + kFrame.height}; }

    Size ClientSize() const override {
        return {windowSize.width - kFrame.width, windowSize.height - kFrame.height};
    }
};

class AssistantTest : public ::testing::Test {
  protected:
    AssistantTest() { assistant_.Start(); }

    TempFolder folder_;  // no settings file: the defaults
    FakeDesktop desktop_;
    HeadlessLoop loop_{desktop_};
    SystemWallClock clock_;
    FakeMainWindow window_;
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
    EXPECT_EQ(picture.pixel(0, 0), skin.pixel(8, 11));
    EXPECT_EQ(picture.pixel(150, 100), skin.pixel(158, 111));
    EXPECT_EQ(assistant_.Display().PaintCount(), 0) << "an empty display does not blink";
}

TEST_F(AssistantTest, SizeChangesMoveTheTextSlots) {
    assistant_.OnSize({227, 96});
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 75, 143, 17}));
    assistant_.OnSize({0, 0});
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 75, 143, 17}))
        << "minimized";

    assistant_.OnSize({227, 328});
    assistant_.OnCollapse();
    EXPECT_EQ(window_.ClientSize(), (Size{227, 96}));
    EXPECT_EQ(assistant_.Skin().SlotArea(SkinLayout::kClockSlot), (Bounds{168, 77, 59, 15}));
}

// The pictures a front end lends, the user's overrides among them, are the ones drawn.
TEST(AssistantPicturesTest, TheDisplayIsDrawnWithTheLentPictures) {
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
    EXPECT_EQ(assistant.PaintDisplayPicture({220, 180}).pixel(150, 100), MakeColor(1, 2, 3));
}

}  // namespace
}  // namespace tessaly
