/*
 * Turns a window title into game progress: a title that starts with the practice prefix and holds
 * "game N, P/T placed" yields the three numbers, and a trailing ", completed" sets the flag.
 */
#include "practice_title.h"

#include <cstdio>
#include <string>

namespace tessaly {

std::optional<PracticeProgress> ParsePracticeTitle(std::string_view title) {
    if (!title.starts_with(kPracticeTitlePrefix)) {
        return std::nullopt;
    }
    const std::size_t game = title.find("game ");
    if (game == std::string_view::npos) {
        return std::nullopt;
    }
    // sscanf needs a null-terminated string, so the tail from "game " on is copied; "game 3, 7/12
    // placed, completed" gives 3, 7, 12 and completed.
    const std::string rest(title.substr(game));
    PracticeProgress progress;
    if (std::sscanf(rest.c_str(), "game %d, %d/%d placed", &progress.game, &progress.placed,
                    &progress.pieces) != 3) {
        return std::nullopt;
    }
    progress.completed = title.ends_with(", completed");
    return progress;
}

}  // namespace tessaly
