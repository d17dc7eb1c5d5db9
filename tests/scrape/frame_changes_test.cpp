#include "scrape/frame_changes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_desktop.h"
#include "scrape/capture.h"

namespace tessaly {
namespace {

struct ChangeCase {
    const char* name;
    std::vector<Point> changed;  // pixels changed in a 100 x 40 picture
    std::vector<Rect> areas;
};

// Wide enough that a row spans several compared blocks: a difference in any block, or at
// either end, must be found.
TEST(ChangedAreasTest, CoverEveryChangedPixelARunOfRowsAtATime) {
    const ChangeCase cases[] = {
        {"no change", {}, {}},
        {"one pixel", {{50, 20}}, {{50, 20, 50, 20}}},
        {"first and last pixel of the picture",
         {{0, 0}, {99, 39}},
         {{0, 0, 0, 0}, {99, 39, 99, 39}}},
        {"both ends of one row", {{0, 7}, {99, 7}}, {{0, 7, 99, 7}}},
        {"consecutive rows join, their reach combined",
         {{10, 3}, {70, 4}, {40, 5}},
         {{10, 3, 70, 5}}},
        {"an unchanged row between parts them",
         {{10, 3}, {70, 5}},
         {{10, 3, 10, 3}, {70, 5, 70, 5}}},
        {"a change beside a block edge", {{21, 9}, {22, 9}}, {{21, 9, 22, 9}}},
    };
    Image before(100, 40);
    before.Fill(0x203040);
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image after = before;
        for (const Point p : c.changed) {
            after.setPixel(p.x, p.y, 0x203041);  // one byte of one channel
        }
        const std::optional<std::vector<Rect>> areas = ChangedAreas(before, after);
        ASSERT_TRUE(areas.has_value());
        EXPECT_EQ(*areas, c.areas);
    }
}

TEST(ChangedAreasTest, PicturesOfDifferentSizesCannotBeCompared) {
    EXPECT_FALSE(ChangedAreas(Image(10, 10), Image(10, 11)).has_value());
    EXPECT_FALSE(ChangedAreas(Image(10, 10), Image()).has_value());
    EXPECT_EQ(ChangedAreas(Image(), Image()), std::vector<Rect>{});
}

struct UnchangedCase {
    const char* name;
    std::uint64_t since;
    std::uint64_t now;
    Rect area;
    bool unchanged;
};

TEST(FrameChangesTest, AnAreaStandsOnlyWhileNoKnownStepTouchesIt) {
    FrameChanges changes;
    changes.Record(11, {{10, 10, 19, 19}});
    changes.Record(12, {});
    changes.RecordUnknown(13);
    changes.Record(14, {{100, 0, 100, 0}});
    const UnchangedCase cases[] = {
        {"the same frame", 11, 11, {10, 10, 19, 19}, true},
        {"beside the change", 10, 12, {20, 10, 30, 19}, true},
        {"sharing its corner pixel", 10, 12, {19, 19, 30, 30}, false},
        {"holding it", 10, 12, {0, 0, 50, 50}, false},
        {"an area given the wrong way round spans its edges", 10, 12, {30, 30, 0, 0}, false},
        {"after the change", 11, 12, {10, 10, 19, 19}, true},
        {"across a step that cannot tell", 12, 14, {0, 0, 1, 1}, false},
        {"after it", 13, 14, {0, 0, 99, 99}, true},
        {"from before what is held", 9, 12, {0, 0, 1, 1}, false},
        {"to beyond what is held", 13, 15, {0, 0, 1, 1}, false},
        {"backwards", 14, 13, {0, 0, 1, 1}, false},
    };
    for (const UnchangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(changes.Unchanged(c.since, c.now, c.area), c.unchanged);
    }
}

TEST(FrameChangesTest, OnlyTheLastStepsAreHeldAndABreakInTheNumbersForgetsTheRest) {
    FrameChanges changes;
    for (std::uint64_t frame = 1; frame <= FrameChanges::kHeldSteps + 1; ++frame) {
        changes.Record(frame, {});
    }
    EXPECT_FALSE(changes.Unchanged(0, FrameChanges::kHeldSteps + 1, {0, 0, 1, 1}));
    EXPECT_TRUE(changes.Unchanged(1, FrameChanges::kHeldSteps + 1, {0, 0, 1, 1}));

    changes.Record(FrameChanges::kHeldSteps + 5, {});
    EXPECT_FALSE(
        changes.Unchanged(FrameChanges::kHeldSteps, FrameChanges::kHeldSteps + 5, {0, 0, 1, 1}));
    EXPECT_TRUE(changes.Unchanged(FrameChanges::kHeldSteps + 4, FrameChanges::kHeldSteps + 5,
                                  {0, 0, 1, 1}));
}

// The capture records where each refreshed frame differs from the one before, and a frame
// taken any other way, or failed, as changed everywhere.
TEST(FrameCaptureChangesTest, RefreshedFramesTellWhereTheyChanged) {
    FakeDesktop desktop(640, 480);
    FrameCapture capture(desktop);
    const WindowHandle window = desktop.AddWindow({100, 50, 300, 250});
    ASSERT_EQ(capture.RefreshWindowFrame(window), FrameCapture::Refresh::kCaptured);
    const std::uint64_t first = capture.FrameNumber();
    EXPECT_FALSE(capture.UnchangedSince(first - 1, {0, 0, 0, 0}));

    desktop.screen().setPixel(150, 60, 0x00ABCDEF);  // (50, 10) in the window
    ASSERT_EQ(capture.RefreshWindowFrame(window), FrameCapture::Refresh::kCaptured);
    EXPECT_TRUE(capture.UnchangedSince(first, {0, 0, 49, 200}));
    EXPECT_TRUE(capture.UnchangedSince(first, {0, 11, 200, 200}));
    EXPECT_FALSE(capture.UnchangedSince(first, {50, 10, 50, 10}));

    const std::uint64_t second = capture.FrameNumber();
    ASSERT_TRUE(capture.CaptureWindowFrame(window));
    EXPECT_FALSE(capture.UnchangedSince(second, {0, 0, 0, 0}));

    const std::uint64_t third = capture.FrameNumber();
    desktop.SetCaptureFails(true);
    ASSERT_EQ(capture.RefreshWindowFrame(window), FrameCapture::Refresh::kFailed);
    EXPECT_FALSE(capture.UnchangedSince(third, {0, 0, 0, 0}));
}

}  // namespace
}  // namespace tessaly
