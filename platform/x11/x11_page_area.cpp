#include "platform/x11/x11_page_area.h"

#include <algorithm>
#include <vector>

namespace tessaly {
namespace {

// No tab strip and toolbar together are this thin; a line higher up is the page's own.
constexpr int kMinToolbarBottom = 24;
// How far below the toolbar's line further bars (infobars, each about 57 rows) are looked for.
constexpr int kMaxBarsBelowToolbar = 200;

// The colour of a row when every pixel of it has that colour.
std::optional<Color> RowColor(const Image& band, int y) {
    const Color first = band.pixel(0, y);
    for (int x = 1; x < band.width(); ++x) {
        if (band.pixel(x, y) != first) {
            return std::nullopt;
        }
    }
    return first;
}

bool IsLineUnder(const std::vector<std::optional<Color>>& rows, int y, Color background,
                 Color line) {
    return rows[y] == line && rows[y - 1] == background;
}

}  // namespace

std::optional<int> FindPageTopBelowToolbar(const Image& band) {
    if (band.empty()) {
        return std::nullopt;
    }
    std::vector<std::optional<Color>> rows(static_cast<std::size_t>(band.height()));
    for (int y = 0; y < band.height(); ++y) {
        rows[y] = RowColor(band, y);
    }
    bool controlsAbove = false;
    for (int y = 1; y < band.height(); ++y) {
        if (!rows[y]) {
            controlsAbove = true;
            continue;
        }
        if (!controlsAbove || y < kMinToolbarBottom || !rows[y - 1] || *rows[y - 1] == *rows[y]) {
            continue;
        }
        const Color background = *rows[y - 1];
        const Color line = *rows[y];
        int lastLine = y;
        const int searchEnd = std::min(band.height(), y + kMaxBarsBelowToolbar);
        for (int below = y + 2; below < searchEnd; ++below) {
            if (IsLineUnder(rows, below, background, line)) {
                lastLine = below;
            }
        }
        int pageTop = lastLine + 1;
        // At a device scale above 1 the line is two rows thick.
        if (pageTop < band.height() && rows[pageTop] == line) {
            ++pageTop;
        }
        return pageTop < band.height() ? std::optional<int>(pageTop) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tessaly
