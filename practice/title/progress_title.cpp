/*
 * Writes and reads the practice page's progress title in one place. The parser takes the pieces in
 * the order the formatter writes them. Each piece goes through TakeText or TakeNumber, which cut
 * what they matched off the front of a shrinking view, and the first piece that does not fit gives
 * nothing.
 */
#include "practice/title/progress_title.h"

#include <charconv>

namespace tessaly {
namespace {

constexpr std::string_view kGame = " \xE2\x80\x94 game ";  // an em dash
constexpr std::string_view kPlaced = " placed";
constexpr std::string_view kCompleted = ", completed";

// A non-negative decimal number at the front of the text, which it then drops.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars refuses a leading plus and reports values past int's range as an error; a leading
    // minus parses, so it is the sign test that rejects it.
    if (error != std::errc() || end == text.data() || value < 0) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

std::string FormatProgressTitle(const ProgressTitle& progress) {
    std::string title(kPracticeTitlePrefix);
    title += kGame;
    // Game 3 with 12 of 40 pieces placed gives the prefix, the game marker, then "3, 12/40
    // placed".
    title += std::to_string(progress.game) + ", " + std::to_string(progress.placed) + "/" +
             std::to_string(progress.pieces);
    title += kPlaced;
    if (progress.completed) {
        title += kCompleted;
    }
    return title;
}

std::optional<ProgressTitle> ParseProgressTitle(std::string_view title) {
    ProgressTitle progress;
    if (!TakeText(title, kPracticeTitlePrefix) || !TakeText(title, kGame)) {
        return std::nullopt;
    }
    const std::optional<int> game = TakeNumber(title);
    if (!game || !TakeText(title, ", ")) {
        return std::nullopt;
    }
    const std::optional<int> placed = TakeNumber(title);
    if (!placed || !TakeText(title, "/")) {
        return std::nullopt;
    }
    const std::optional<int> pieces = TakeNumber(title);
    if (!pieces || !TakeText(title, kPlaced)) {
        return std::nullopt;
    }
    progress.game = *game;
    progress.placed = *placed;
    progress.pieces = *pieces;
    // This is only a prefix test, so a browser's name after ", completed" or after " placed"
    // leaves the result unchanged.
    progress.completed = title.starts_with(kCompleted);
    return progress;
}

}  // namespace tessaly
