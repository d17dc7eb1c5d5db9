#pragma once

#include <optional>

#include "base/geometry.h"
#include "board/board_model.h"

namespace tessaly {

// What one search carries over to the next: the uncertain placement to take back, and the count
// of tray exchanges that made no progress. Owned by the Engine; a search gets a copy.
struct SearchHistory {
    Point TentativeTarget{-1, -1};
    int RepeatCount = 0;
    int LastOpenCount = -1;
};

// The values a tray exchange writes. FallbackMode is only ever switched on by a search, never
// off, so false here means "leave it as it is".
struct TrayExchange {
    bool TraySwapped = false;
    int RepeatCount = 0;
    int LastOpenCount = -1;
    bool FallbackMode = false;
};

// Everything a search publishes, applied to the board model and the Engine in one step. The
// exchange values are present only when the search exchanged the trays, so a board reset or a
// repeat-count reset that happened while it ran survives a search that did not.
struct SearchResult {
    MoveRecord Move;
    Point TentativeTarget{-1, -1};
    std::optional<TrayExchange> Exchange;
};

}  // namespace tessaly
