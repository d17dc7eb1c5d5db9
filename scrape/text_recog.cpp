#include "scrape/text_recog.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>

#include "scrape/pixel_search.h"

namespace tessaly {
namespace {

using Runs = std::span<const std::int32_t>;

constexpr char kUnknownGlyph = '.';
constexpr std::int32_t kGlyphEnd = -1;
constexpr std::int32_t kZeroCode = -9999;

// A glyph's run-length encoding together with where each row's terminating 0 sits, so that
// rows can be told apart even when a row opens with an empty background run.
struct EncodedGlyph {
    std::vector<std::int32_t> codes;
    std::vector<std::size_t> rowEnds;

    Runs Row(std::size_t row) const {
        const std::size_t begin = row == 0 ? 0 : rowEnds[row - 1] + 1;
        return Runs(codes).subspan(begin, rowEnds[row] - begin);
    }
};

bool IsInk(const std::uint8_t* bgr, Color ink) {
    return bgr[0] == BlueOf(ink) && bgr[1] == GreenOf(ink) && bgr[2] == RedOf(ink);
}

EncodedGlyph Encode(const Image& glyph, Color ink) {
    EncodedGlyph encoded;
    for (int y = 0; y < glyph.height(); ++y) {
        const std::uint8_t* p = glyph.row(y);
        bool inInk = false;
        std::int32_t run = 0;
        for (int x = 0; x < glyph.width(); ++x, p += Image::kBytesPerPixel) {
            if (IsInk(p, ink) != inInk) {
                encoded.codes.push_back(run);
                inInk = !inInk;
                run = 0;
            }
            ++run;
        }
        if (run > 0) {
            encoded.codes.push_back(run);
        }
        encoded.rowEnds.push_back(encoded.codes.size());
        encoded.codes.push_back(0);
    }
    encoded.codes.push_back(kGlyphEnd);
    return encoded;
}

// Walks the ink stretches of one row: runs alternate background and ink, background first.
class InkStretches {
  public:
    explicit InkStretches(Runs runs) : runs_(runs) {}

    bool Next(long long& begin, long long& end) {
        while (next_ < runs_.size()) {
            const bool ink = next_ % 2 == 1;
            const long long length = runs_[next_++];
            if (ink && length > 0) {
                begin = column_;
                end = column_ + length;
                column_ = end;
                return true;
            }
            column_ += length;
        }
        return false;
    }

  private:
    Runs runs_;
    std::size_t next_ = 0;
    long long column_ = 0;
};

long long InkOf(Runs row) {
    long long ink = 0;
    for (std::size_t i = 1; i < row.size(); i += 2) {
        ink += row[i];
    }
    return ink;
}

// The number of columns where both rows are ink, both placed from column 0.
long long InkOverlap(Runs a, Runs b) {
    InkStretches inA(a);
    InkStretches inB(b);
    long long aBegin = 0;
    long long aEnd = 0;
    long long bBegin = 0;
    long long bEnd = 0;
    bool haveA = inA.Next(aBegin, aEnd);
    bool haveB = inB.Next(bBegin, bEnd);
    long long overlap = 0;
    while (haveA && haveB) {
        overlap += std::max(0LL, std::min(aEnd, bEnd) - std::max(aBegin, bBegin));
        if (aEnd <= bEnd) {
            haveA = inA.Next(aBegin, aEnd);
        } else {
            haveB = inB.Next(bBegin, bEnd);
        }
    }
    return overlap;
}

// The stored score arithmetic: single precision, division first, truncated.
int OverlapScore(long long overlap, long long entryInk, long long glyphInk) {
    const long long larger = std::max(entryInk, glyphInk);
    if (larger <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(overlap) / static_cast<float>(larger) * 100.0f);
}

char CharacterOf(std::int32_t code) {
    if (code == kZeroCode) {
        return '0';
    }
    if (code >= -9 && code <= -1) {
        return static_cast<char>('0' - code);
    }
    if (code < -9 && code >= -127) {
        return static_cast<char>(-code);
    }
    return kUnknownGlyph;
}

struct FontSection {
    int threshold = 0;
    Runs entries;
};

// The first occurrence of the font id opens its section: threshold next, a spare header value,
// then entries up to the first end marker (or the table's end, should the marker be missing).
std::optional<FontSection> FindFontSection(Runs table, int fontId) {
    const auto id = std::find(table.begin(), table.end(), fontId);
    const auto headerSize = static_cast<std::ptrdiff_t>(3);
    if (id == table.end() || table.end() - id < headerSize) {
        return std::nullopt;
    }
    const auto first = id + headerSize;
    const auto last = std::find(first, table.end(), kGlyphSectionEnd);
    return FontSection{id[1], Runs(first, last)};
}

struct ScoredEntry {
    int score = 0;
    std::int32_t code = 0;
};

// Scores the entry that starts at pos against the glyph and moves pos past it. Nothing when the
// entry is cut off by the end of its section or leaves runs without their row end.
std::optional<ScoredEntry> ScoreNextEntry(Runs entries, std::size_t& pos, const EncodedGlyph& glyph,
                                          long long glyphInk) {
    long long entryInk = 0;
    long long overlap = 0;
    std::size_t row = 0;
    std::size_t rowStart = pos;
    for (; pos < entries.size(); ++pos) {
        const std::int32_t value = entries[pos];
        if (value < 0) {
            ++pos;
            if (pos - 1 != rowStart) {
                return std::nullopt;
            }
            return ScoredEntry{OverlapScore(overlap, entryInk, glyphInk), value};
        }
        if (value == 0) {
            const Runs runs = entries.subspan(rowStart, pos - rowStart);
            entryInk += InkOf(runs);
            if (row < glyph.rowEnds.size()) {
                overlap += InkOverlap(runs, glyph.Row(row));
            }
            ++row;
            rowStart = pos + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

TextRecog::TextRecog(const FrameCapture& capture, std::span<const std::int32_t> glyphTable,
                     WindowHandle window, int fontId)
    : capture_(capture), table_(glyphTable), window_(window), fontId_(fontId) {}

namespace {

// Where the search for the glyph after [left, right] starts. A step that would lead back to
// this glyph's left edge would read it forever.
int NextColumn(int left, int right, int step, int width) {
    const long long next = static_cast<long long>(right) + step - 1;
    return static_cast<int>(std::clamp<long long>(next, left + 1, width));
}

}  // namespace

std::vector<Image> TextRecog::CutText(const Rect& area, Color ink, Color background, int tolerance,
                                      int step, bool trim) const {
    std::optional<Image> picture = capture_.CaptureArea(window_, area);
    if (!picture) {
        return {};
    }
    IsolateColor(*picture, ink, background, *picture, tolerance);
    const int width = picture->width();
    const int height = picture->height();

    std::vector<bool> inkColumn(static_cast<std::size_t>(width), false);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = picture->row(y);
        for (int x = 0; x < width; ++x, p += Image::kBytesPerPixel) {
            if (IsInk(p, ink)) {
                inkColumn[x] = true;
            }
        }
    }

    std::vector<Image> glyphs;
    int column = 0;
    for (;;) {
        // A glyph opens at the blank column before its first ink column, after the ink run
        // the search starts in (if any) has been left behind.
        int x = column;
        while (x < width && inkColumn[x]) {
            ++x;
        }
        while (x < width && !inkColumn[x]) {
            ++x;
        }
        if (x >= width) {
            break;
        }
        const int left = x - 1;
        int right = x;
        while (right < width && inkColumn[right]) {
            ++right;
        }
        if (right >= width) {
            break;
        }

        int top = 0;
        int bottom = height - 1;
        if (trim) {
            // The picture holds only two exact colours, so an exact match finds the ink. The
            // search stops short of the area's last row, as it did when the stored glyphs were
            // cut. Ink in that row alone (an underline, the edge of a frame) is no glyph the
            // search can see: it stands as an empty picture, never as a one-row picture that a
            // flat entry of the table could match.
            ColorScan scan{.start = {left, 0}, .end = {right, height - 1}};
            const std::optional<Point> highest = FindColorPixel(*picture, ink, scan);
            scan.direction = ScanDirection::kRightOrBottom;
            const std::optional<Point> lowest = FindColorPixel(*picture, ink, scan);
            if (!highest || !lowest) {
                glyphs.emplace_back();
                column = NextColumn(left, right, step, width);
                continue;
            }
            top = highest->y;
            bottom = lowest->y;
        }
        glyphs.push_back(CropBitmap(*picture, {left, top, right, bottom}));
        column = NextColumn(left, right, step, width);
    }
    return glyphs;
}

std::string TextRecog::ReadText(const Rect& area, Color ink, Color background, int tolerance,
                                int step, bool trim) const {
    std::string text;
    for (const Image& glyph : CutText(area, ink, background, tolerance, step, trim)) {
        text += glyph.empty() ? kUnknownGlyph : RecognizeGlyph(glyph, ink);
    }
    return text;
}

char TextRecog::RecognizeGlyph(const Image& glyph, Color ink) const {
    const std::optional<FontSection> section = FindFontSection(table_, fontId_);
    if (!section) {
        return kUnknownGlyph;
    }
    const EncodedGlyph encoded = Encode(glyph, ink);
    long long glyphInk = 0;
    for (std::size_t row = 0; row < encoded.rowEnds.size(); ++row) {
        glyphInk += InkOf(encoded.Row(row));
    }

    int bestScore = 0;
    char best = kUnknownGlyph;
    std::size_t pos = 0;
    while (pos < section->entries.size()) {
        const std::optional<ScoredEntry> entry =
            ScoreNextEntry(section->entries, pos, encoded, glyphInk);
        if (entry && entry->score >= section->threshold && entry->score > bestScore) {
            bestScore = entry->score;
            best = CharacterOf(entry->code);
        }
    }
    return best;
}

std::vector<std::int32_t> EncodeGlyph(const Image& glyph, Color ink) {
    return Encode(glyph, ink).codes;
}

int ParseDigits(const std::string& text) {
    long long value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
        }
    }
    return static_cast<int>(!text.empty() && text.front() == '-' ? -value : value);
}

}  // namespace tessaly
