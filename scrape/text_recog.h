#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"
#include "platform/desktop.h"
#include "scrape/capture.h"

namespace tessaly {

// Glyph table markers and fonts.
constexpr std::int32_t kGlyphSectionEnd = 2000;
constexpr int kScoreFont = 2001;
constexpr int kLetterFont = 2004;

// Reads a line of text from an area of CurrentFrame by cutting it into glyphs at blank columns
// and matching each glyph's run-length picture against a glyph table.
class TextRecog {
  public:
    // Reads areas of the window's current frame with the table's font (kScoreFont or
    // kLetterFont). The capture and the table are borrowed and must outlive the object.
    TextRecog(const FrameCapture& capture, std::span<const std::int32_t> glyphTable,
              WindowHandle window, int fontId);

    // The characters of the glyphs in the area (window coordinates, inclusive), left to right;
    // '.' for a glyph that matches no entry. Glyphs are cut at blank columns, so a glyph that
    // touches the area's left or right edge is not read. The next cut starts at the glyph's
    // right edge + step - 1.
    std::string ReadText(const Rect& area, Color ink, Color background, int tolerance, int step,
                         bool trim) const;
    // The glyphs ReadText recognises, as it cuts them: two-colour pictures (ink and background
    // exactly) from the blank column before each glyph to the one after it, rows trimmed to the
    // ink when asked. A glyph whose ink lies only in the area's last row stands as an empty
    // picture, which ReadText reads as unknown.
    std::vector<Image> CutText(const Rect& area, Color ink, Color background, int tolerance,
                               int step, bool trim) const;
    // The character of the entry of this object's font that overlaps the two-colour glyph best,
    // or '.' when none reaches the font's threshold (or the table has no usable section).
    char RecognizeGlyph(const Image& glyph, Color ink) const;

  private:
    const FrameCapture& capture_;
    std::span<const std::int32_t> table_;
    WindowHandle window_;
    int fontId_;
};

// Run-length encoding of a two-colour picture: per row, runs alternating background and ink
// starting with background, then 0; a -1 closes the glyph. A pixel is ink when it equals the
// ink colour exactly. A row that ends in ink ends with its ink run; one that starts with ink
// opens with an empty background run, which the table format would read as a row end. Cut
// glyphs have neither, as they keep a blank column at each side.
std::vector<std::int32_t> EncodeGlyph(const Image& glyph, Color ink);

// The digits of the text as a number, all other characters skipped; negated when the text
// starts with '-'. Saturates instead of overflowing.
int ParseDigits(const std::string& text);

}  // namespace tessaly
