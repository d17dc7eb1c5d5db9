#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// What the practice page's title tells of the game in it. Every host shows it and whatever
// follows the game from outside reads it, so it is written and read here only:
// "Tessaly practice — game N, P/T placed", with ", completed" once the last piece is in. A
// browser may add its own name after it.
struct ProgressTitle {
    int game = 0;
    int placed = 0;
    int pieces = 0;
    bool completed = false;
    friend bool operator==(const ProgressTitle&, const ProgressTitle&) = default;
};

inline constexpr std::string_view kPracticeTitlePrefix = "Tessaly practice";

// UTF-8.
std::string FormatProgressTitle(const ProgressTitle& progress);
// The progress a title shows; nothing for any other title, the page's failure title and a
// title cut short included. Text after the progress (a browser's name) is ignored.
std::optional<ProgressTitle> ParseProgressTitle(std::string_view title);

}  // namespace tessaly
