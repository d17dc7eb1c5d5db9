#pragma once

#include <span>

#include "base/geometry.h"
#include "res/resource_ids.h"

namespace tessaly {

// Scan steps: the tick counter of the search for a game not yet found cycles through 1 to 6,
// one search area each; while the game is found the step is kFollowStep.
constexpr int kFirstScanStep = 1;
constexpr int kLastScanStep = 6;
constexpr int kFollowStep = 7;

// A picture that locates the game: where its centre lies from the game origin and which screen
// it tells. Each has its own colour tolerance and mismatch allowance.
struct AnchorRule {
    int templateId;
    int tolerance;
    int percent;
    int layout;
    Point offset;  // origin = match centre + offset
    int scanStep;  // the one scan step that searches it (besides kFollowStep)
};

// In search order; the first match wins.
std::span<const AnchorRule> AnchorRules();

// Whether the rule's anchor is searched on this step.
constexpr bool SearchesAnchor(const AnchorRule& rule, int scanStep) {
    return scanStep == rule.scanStep || scanStep == kFollowStep;
}

// The area of window coordinates searched on a scan step, for a window of width w and height h:
// the four quarters, then the strips along the vertical and horizontal middle lines. Only the
// two bottom quarters ever hold an anchor's search (see AnchorRules).
Rect ScanArea(int scanStep, int w, int h);
// While the game is found: the 51 x 51 pixels around the last anchor.
Rect FollowArea(Point anchor);

// The home icon of the game site, searched along the window's right edge on every call: when
// the page area has been sized it locates the site pages that carry no anchor.
struct HomeIconRule {
    int templateId;
    int tolerance;
    int percent;
};
constexpr HomeIconRule kHomeIcon{resource_ids::kHomeIcon, 45, 15};
Rect HomeIconArea(int w);

}  // namespace tessaly
