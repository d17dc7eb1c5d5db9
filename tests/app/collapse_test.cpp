#include "app/collapse.h"

#include <gtest/gtest.h>

#include "app/fake_front_end.h"
#include "app/startup.h"

namespace tessaly {
namespace {

class CollapseTest : public ::testing::Test {
  protected:
    CollapseTest() {
        skin_.Initialize(SkinLayout::kSkinSize);
        for (const ControlId button : kButtons) {
            window_.controls[button] = StartupButtonBounds(button);
        }
    }

    static constexpr ControlId kButtons[] = {ControlId::AutoPlay, ControlId::ShowHint,
                                             ControlId::PlayHint, ControlId::Collapse};
    FakeFrontEnd window_;
    SkinLayout skin_{window_};
};

TEST_F(CollapseTest, CollapsingKeepsThePanelAndExpandingRestoresTheWindow) {
    const Size fullSize = window_.windowSize;
    ToggleCollapse(skin_, window_, window_, false);

    EXPECT_FALSE(skin_.Expanded());
    EXPECT_EQ(skin_.SkinSourceRow(), 232);
    EXPECT_FALSE(window_.shown[ControlId::Display]);
    EXPECT_EQ(window_.controls[ControlId::ShowHint], (Bounds{16, 2, 90, 28}));
    EXPECT_EQ(window_.controls[ControlId::Collapse], (Bounds{122, 39, 90, 28}));
    EXPECT_EQ(window_.windowSize, (Size{fullSize.width, fullSize.height - 232}));
    EXPECT_FALSE(window_.enabled[ControlId::ShowHint]);
    EXPECT_EQ(window_.captions[ControlId::Collapse], "Expand");
    EXPECT_EQ(window_.faces[ControlId::Collapse], ImagesOf(ButtonFace::Expand));

    ToggleCollapse(skin_, window_, window_, false);

    EXPECT_TRUE(skin_.Expanded());
    EXPECT_EQ(skin_.SkinSourceRow(), 0);
    EXPECT_TRUE(window_.shown[ControlId::Display]);
    for (const ControlId button : kButtons) {
        EXPECT_EQ(window_.controls[button], StartupButtonBounds(button));
    }
    EXPECT_EQ(window_.windowSize, fullSize);
    EXPECT_TRUE(window_.enabled[ControlId::ShowHint]);
    EXPECT_EQ(window_.captions[ControlId::Collapse], "Collapse");
    EXPECT_EQ(window_.faces[ControlId::Collapse], ImagesOf(ButtonFace::Collapse));
}

// Inside a client area of the given size: the whole rectangle is visible.
bool Inside(const Bounds& area, Size client) {
    return area.x >= 0 && area.y >= 0 && area.Right() <= client.width &&
           area.Bottom() <= client.height;
}

// A front end whose size event arrives inside the resize itself, as Win32's does from
// SetWindowPos: the slots end where they would with a later size event.
struct SizeEventWithinResize : FakeFrontEnd {
    void ResizeWindow(Size size) override {
        const int change = size.height - windowSize.height;
        FakeFrontEnd::ResizeWindow(size);
        if (skin != nullptr) {
            const Size client = skin->ClientSize();
            skin->Resize({client.width, client.height + change});
        }
    }
    SkinLayout* skin = nullptr;
};

TEST(CollapseSizeEventTest, SizeEventWithinTheResizeIsNotCountedTwice) {
    SizeEventWithinResize window;
    for (const ControlId button :
         {ControlId::AutoPlay, ControlId::ShowHint, ControlId::PlayHint, ControlId::Collapse}) {
        window.controls[button] = StartupButtonBounds(button);
    }
    SkinLayout skin(window);
    skin.Initialize(SkinLayout::kSkinSize);
    window.skin = &skin;
    ToggleCollapse(skin, window, window, false);
    EXPECT_EQ(skin.ClientSize(), (Size{227, 328 - 232}));
    ToggleCollapse(skin, window, window, false);
    EXPECT_EQ(skin.ClientSize(), SkinLayout::kSkinSize);
    EXPECT_EQ(skin.SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 307, 143, 17}));
}

TEST_F(CollapseTest, TextSlotsFollowTheClientAreaBothWays) {
    ToggleCollapse(skin_, window_, window_, false);
    const Size collapsed{227, 328 - 232};
    EXPECT_EQ(skin_.ClientSize(), collapsed);
    for (const std::size_t slot : {SkinLayout::kStatusSlot, SkinLayout::kClockSlot}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Inside(skin_.SlotArea(slot), collapsed));
    }
    // The statistics strip is above the collapsed client area and not seen.
    for (std::size_t slot = SkinLayout::kGamesSlot; slot < SkinLayout::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_LE(skin_.SlotArea(slot).Bottom(), 0);
    }
    // The front end's size event that follows agrees and changes nothing.
    const Bounds status = skin_.SlotArea(SkinLayout::kStatusSlot);
    skin_.Resize(collapsed);
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kStatusSlot), status);

    ToggleCollapse(skin_, window_, window_, false);
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 307, 143, 17}));
}

TEST_F(CollapseTest, ShowHintStaysOffWhileAutomaticPlayRuns) {
    skin_.SetAutoPlayFace(true);
    ToggleCollapse(skin_, window_, window_, true);
    ToggleCollapse(skin_, window_, window_, true);
    EXPECT_TRUE(skin_.Expanded());
    EXPECT_FALSE(window_.enabled[ControlId::ShowHint]);

    // Stopping automatic play while collapsed leaves it off too.
    ToggleCollapse(skin_, window_, window_, true);
    skin_.SetAutoPlayFace(false);
    EXPECT_FALSE(window_.enabled[ControlId::ShowHint]);
}

}  // namespace
}  // namespace tessaly
