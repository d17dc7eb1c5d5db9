#include "platform/win32/win32_input_mapping.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The mouse layer's formula, as it sends a screen point.
int MouseLayerAbsolute(int pixel, int primaryExtent) {
    return static_cast<int>(65535.0 / (primaryExtent - 1) * pixel);
}

// The floor rounding Windows and Wine apply to a virtual-desktop value.
int SystemPixel(int value, int origin, int extent) {
    return origin + static_cast<int>((static_cast<long long>(value) * extent) >> 16);
}

TEST(Win32InputMappingTest, EveryPixelTheMouseLayerAimsAtIsRecovered) {
    struct Screen {
        const char* name;
        int extent;
    };
    const Screen screens[] = {{"1920 wide", 1920},
                              {"1080 high", 1080},
                              {"odd 1366", 1366},
                              {"tiny 2", 2},
                              {"huge 7680", 7680}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Also far left of and beyond the primary screen, where other monitors sit.
        for (int pixel = -2 * screen.extent; pixel < 3 * screen.extent; ++pixel) {
            ASSERT_EQ(
                PixelOfPrimaryAbsolute(MouseLayerAbsolute(pixel, screen.extent), screen.extent),
                pixel);
        }
    }
    EXPECT_EQ(PixelOfPrimaryAbsolute(12345, 1), 0);
}

TEST(Win32InputMappingTest, VirtualDeskValuesLandOnTheirPixelUnderFloorRounding) {
    struct Desk {
        const char* name;
        int origin;
        int extent;
    };
    const Desk desks[] = {{"one monitor", 0, 1920},
                          {"second monitor on the left", -1280, 3200},
                          {"stacked above", -1080, 2160},
                          {"odd width", 0, 1366}};
    for (const Desk& desk : desks) {
        SCOPED_TRACE(desk.name);
        for (int pixel = desk.origin; pixel < desk.origin + desk.extent; ++pixel) {
            const int value = VirtualDeskAbsolute(pixel, desk.origin, desk.extent);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 65535);
            ASSERT_EQ(SystemPixel(value, desk.origin, desk.extent), pixel);
        }
        // Beyond the desk: held on its edges.
        EXPECT_EQ(VirtualDeskAbsolute(desk.origin - 50, desk.origin, desk.extent),
                  VirtualDeskAbsolute(desk.origin, desk.origin, desk.extent));
        EXPECT_EQ(VirtualDeskAbsolute(desk.origin + desk.extent + 50, desk.origin, desk.extent),
                  VirtualDeskAbsolute(desk.origin + desk.extent - 1, desk.origin, desk.extent));
    }
}

TEST(Win32InputMappingTest, APointOnASecondMonitorIsReaimedThere) {
    // Primary 1920 x 1080 at the origin; a 1280 x 1024 monitor to its left, top-aligned.
    const Size primary{1920, 1080};
    const Rect desk{-1280, 0, 1919, 1079};
    struct Target {
        const char* name;
        Point pixel;
    };
    const Target targets[] = {{"primary origin", {0, 0}},
                              {"primary far corner", {1919, 1079}},
                              {"left monitor", {-1000, 500}},
                              {"left monitor corner", {-1280, 1023}}};
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        const AbsoluteMove sent =
            ReaimOverVirtualDesk({MouseLayerAbsolute(target.pixel.x, primary.width),
                                  MouseLayerAbsolute(target.pixel.y, primary.height)},
                                 primary, desk);
        EXPECT_EQ(SystemPixel(sent.dx, desk.left, desk.Width()), target.pixel.x);
        EXPECT_EQ(SystemPixel(sent.dy, desk.top, desk.Height()), target.pixel.y);
    }
}

}  // namespace
}  // namespace tessaly
