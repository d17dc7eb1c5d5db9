#include "platform/x11/x11_input_mapping.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "platform/x11/x11_chromium.h"

namespace tessaly {
namespace {

// The mouse layer's normalisation, which the inverse must undo for every pixel.
int Normalise(int pixel, int extent) {
    return static_cast<int>(65535.0 / (extent - 1) * pixel);
}

TEST(X11InputMappingTest, AbsoluteMovesLandOnTheAimedPixelOfEveryScreenSize) {
    for (const int extent : {2, 600, 800, 1080, 1280, 1920, 2560, 3840, 7680}) {
        for (int pixel = 0; pixel < extent; ++pixel) {
            ASSERT_EQ(AbsoluteToPixel(Normalise(pixel, extent), extent), pixel)
                << "screen extent " << extent;
        }
    }
}

TEST(X11InputMappingTest, AbsoluteMovesOutsideTheRangeStayOnTheScreen) {
    EXPECT_EQ(AbsoluteToPixel(-500, 1280), 0);
    EXPECT_EQ(AbsoluteToPixel(70000, 1280), 1279);
    EXPECT_EQ(AbsoluteToPixel(65535, 1), 0);
}

TEST(X11InputMappingTest, VirtualKeysNameKeysNotCharacters) {
    EXPECT_EQ(KeysymOfVirtualKey(virtual_keys::kControl), XK_Control_L);
    EXPECT_EQ(KeysymOfVirtualKey(virtual_keys::kDigit0), XK_0);
    EXPECT_EQ(KeysymOfVirtualKey('9'), XK_9);
    EXPECT_EQ(KeysymOfVirtualKey('A'), XK_a);
    EXPECT_EQ(KeysymOfVirtualKey('Z'), XK_z);
    EXPECT_EQ(KeysymOfVirtualKey(0x07), 0u) << "an unassigned virtual key has no keysym";
}

TEST(X11InputMappingTest, PageChildHandlesNeverCollideWithWindowIds) {
    // X window ids keep their top three bits clear.
    constexpr WindowHandle kLargestWindowId = 0x1FFFFFFF;
    EXPECT_FALSE(IsPageChild(kLargestWindowId));
    EXPECT_TRUE(IsPageChild(PageChildOf(kLargestWindowId)));
    EXPECT_EQ(BrowserOfPageChild(PageChildOf(0x400007)), 0x400007u);
    EXPECT_NE(PageChildOf(0x400007), kNoWindow);
}

}  // namespace
}  // namespace tessaly
