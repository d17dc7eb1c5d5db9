#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/image.h"

namespace tessaly {

// Glyph table markers and fonts.
constexpr std::int32_t kGlyphSectionEnd = 2000;
constexpr int kScoreFont = 2001;
constexpr int kLetterFont = 2004;

// Reads a line of text from an area of CurrentFrame by cutting it into glyphs at blank columns
// and matching each glyph's run-length picture against a glyph table.
class TextRecog {
public:
    // The table is borrowed and must outlive the object.
    TextRecog(const FrameCapture& capture, std::span<const std::int32_t> glyphTable);
    virtual ~TextRecog() = default;

    void Initialise(WindowHandle window, int anchorX, int anchorY, int fontId);

    std::string ReadText(const Rect& area, Color ink, Color background, int tolerance, int step,
                         bool trim, bool invert) const;
    char RecognizeGlyph(const Image& glyph, Color ink) const;

private:
    const FrameCapture& capture_;
    std::span<const std::int32_t> table_;
    WindowHandle window_ = kNoWindow;
    Point anchor_;
    int fontId_ = kScoreFont;
};

// Run-length encoding of a two-colour picture: per row, runs alternating background and ink
// starting with background, then 0; a -1 closes the glyph.
std::vector<std::int32_t> EncodeGlyph(const Image& glyph, Color ink);

int ParseDigits(const std::string& text);

}  // namespace tessaly
