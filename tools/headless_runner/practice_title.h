#pragma once

#include <optional>
#include <string_view>

namespace tessaly {

// What the practice page's title tells of the game in it:
// "Tessaly practice — game N, P/T placed" with ", completed" once the last piece is in.
struct PracticeProgress {
    int game = 0;
    int placed = 0;
    int pieces = 0;
    bool completed = false;
};

inline constexpr std::string_view kPracticeTitlePrefix = "Tessaly practice";

// Nothing for any other title, the page's failure title included.
std::optional<PracticeProgress> ParsePracticeTitle(std::string_view title);

}  // namespace tessaly
