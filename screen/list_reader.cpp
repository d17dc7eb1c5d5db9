#include <algorithm>
#include <optional>
#include <vector>

#include "board/game_layout.h"
#include "res/resource_ids.h"
#include "scrape/capture.h"
#include "scrape/pixel_search.h"
#include "scrape/template_search.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

// The list entries' blue bar, searched exactly on the list area.
constexpr int kListBarTemplate = resource_ids::kListBar;
constexpr ColorTolerance kListBarTolerance{10};

// The list page is navy; an entry without its bar is whatever stands out from it.
constexpr Color kPageNavy = MakeColor(21, 50, 88);
constexpr Color kWhite = 0xFFFFFF;
constexpr int kPageNavyTolerance = 125;
constexpr int kEntryReach = 60;
constexpr int kEntryMinimumPixels = 15;
constexpr int kEntryMinimumExtent = 9;

}  // namespace

bool FindListPoints(const BoardReadContext& context, BoardModel& board, DisplayImage& display) {
    board.ListPoints.clear();
    const Rect area = game_layout::ListArea(context.origin);
    std::optional<Image> crop = context.capture.CaptureArea(context.window, area);
    if (!crop) {
        return false;
    }
    // Each bar found is marked across its centre, so the next search finds the next bar; the
    // search order makes the list top-most first, then left-most.
    Point found;
    while (MatchTemplate(*crop, context.resources, kListBarTemplate, found, kListBarTolerance)) {
        const Point entry{found.x + area.left, found.y + area.top};
        if (std::find(board.ListPoints.begin(), board.ListPoints.end(), entry) !=
            board.ListPoints.end()) {
            break;  // the mark did not stop the match; the same bar would be found forever
        }
        board.ListPoints.push_back(entry);
        DrawOutlineOnBitmap(*crop, {found.x - 1, found.y - 1, found.x + 1, found.y + 1});
    }
    if (board.ListPoints.empty()) {
        return false;
    }
    CaptureDisplayImage(context, area, display);
    return true;
}

bool FindListBlobs(const BoardReadContext& context, BoardModel& board, DisplayImage& display) {
    board.ListPoints.clear();
    const Rect area = game_layout::ListBlobArea(context.origin);
    const std::optional<Image> crop = context.capture.CaptureArea(context.window, area);
    if (!crop) {
        return false;
    }
    // Navy page pixels keep the navy, everything else turns white.
    Image standingOut;
    IsolateColor(*crop, kPageNavy, kWhite, standingOut, kPageNavyTolerance);
    std::vector<Rect> blobs;
    FindColorBlobs(standingOut, kWhite, 0, blobs, kEntryReach, kEntryMinimumPixels);
    for (const Rect& blob : blobs) {
        if (blob.right - blob.left > kEntryMinimumExtent &&
            blob.bottom - blob.top > kEntryMinimumExtent) {
            const Point centre = RectCenter(blob);
            board.ListPoints.push_back({centre.x + area.left, centre.y + area.top});
        }
    }
    if (board.ListPoints.empty()) {
        return false;
    }
    CaptureDisplayImage(context, area, display);
    return true;
}

}  // namespace tessaly
