#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"

namespace tessaly {

// A picture cut from a capture, under the resource id it stands for.
struct CutPicture {
    int id = 0;
    Point centre;  // where the search found it, window coordinates
    Image picture;
};

struct CutReport {
    int scanTicks = 0;  // game-area searches until the game was located; 0 = never
    int layout = 0;
    Point origin{0, 0};
    int anchorId = 0;                  // the anchor that located the game; 0 for the site pages
    std::string state;                 // the reading the cuts follow
    std::vector<CutPicture> pictures;  // ascending id, each id once
};

// The most reads of one capture: a read can start the puzzle, which the next read sees, so the
// reading settles within a few.
constexpr int kCutterReads = 3;

// Locates the game in a capture of the browser window as the assistant does (with `pictures`
// as its templates) and reads the screen until its reading repeats. Then it cuts, at the size
// of the template, the picture around every thing the reading found present: the anchor that
// located the game, the home icon, the list's entry bar, for each present position the first
// of its templates the reader finds there, and on the puzzle screen each tool icon found in
// only one of its two looks. A capture where the game is not found cuts nothing.
CutReport CutTemplates(const Image& window, const ResourceRegistry& pictures);

// How the digits of a capture are drawn: the score's dark ink on white, or the tokens' white
// ink on black.
enum class DigitInk { kScore, kTokens };

// Cuts the glyphs of the area (window coordinates, inclusive) exactly as the score and tokens
// readers do, and pairs them with the characters of `text`, the digits the area is known to
// show: each glyph becomes a glyph-table entry (its run-length picture and character code).
// Nothing, and why, when the text is not all digits or the number of glyphs differs from it.
std::optional<std::vector<std::vector<std::int32_t>>> CutDigitEntries(
    const Image& window, const Rect& area, DigitInk ink, std::string_view text, std::string& why);

// The glyph table with the entries in the score font's section. When `base` has no score font
// section of a user's own (`baseIsOverride` false), the section starts afresh, so glyphs drawn
// by the program and glyphs cut from the game never mix; the other fonts' sections are kept.
// An entry already in the section is not added again.
std::vector<std::int32_t> WithScoreGlyphs(std::span<const std::int32_t> base, bool baseIsOverride,
                                          const std::vector<std::vector<std::int32_t>>& entries);

}  // namespace tessaly
