// The practice game as a WebAssembly module for the browser page: plain C functions over one
// game, exported by name. The page creates the game, forwards the canvas's mouse events in page
// points and the time between animation frames, and draws the RGBA picture tp_render hands back
// whenever tp_revision changes. Built as a WASI reactor: _initialize constructs the globals once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/game/game_play.h"

#define TP_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using tessaly::PracticeGame;

std::optional<PracticeGame> game;
// The last picture, four bytes a pixel in canvas order (red, green, blue, alpha).
std::vector<std::uint8_t> rgba;
int rgbaWidth = 0;
int rgbaHeight = 0;
std::string title;

tessaly::GameProgress Progress() {
    return game ? game->Progress() : tessaly::GameProgress{};
}

}  // namespace

// A new game from the lobby; difficulty 0 (Easy) to 4 (Master), out-of-range values clamped.
TP_EXPORT(tp_create) void tp_create(int difficulty, std::uint32_t seed) {
    const int level = difficulty < 0 ? 0 : (difficulty > 4 ? 4 : difficulty);
    game.emplace(level, seed);
}

TP_EXPORT(tp_press) void tp_press(int x, int y) {
    if (game) {
        game->Press({x, y});
    }
}

TP_EXPORT(tp_move) void tp_move(int x, int y) {
    if (game) {
        game->Move({x, y});
    }
}

TP_EXPORT(tp_release) void tp_release(int x, int y) {
    if (game) {
        game->Release({x, y});
    }
}

TP_EXPORT(tp_advance) void tp_advance(int milliseconds) {
    if (game) {
        game->Advance(milliseconds);
    }
}

// Changes whenever what the page shows changes; only equality matters, so the low 32 bits do.
TP_EXPORT(tp_revision) std::uint32_t tp_revision() {
    return game ? static_cast<std::uint32_t>(game->Revision()) : 0;
}

// Draws the page and returns its pixels (tp_width x tp_height, RGBA, rows top to bottom). The
// buffer stays valid until the next call.
TP_EXPORT(tp_render) const std::uint8_t* tp_render() {
    if (!game) {
        return nullptr;
    }
    const tessaly::Image page = game->Render();
    rgbaWidth = page.width();
    rgbaHeight = page.height();
    rgba.resize(static_cast<std::size_t>(rgbaWidth) * static_cast<std::size_t>(rgbaHeight) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < rgbaHeight; ++y) {
        const std::uint8_t* in = page.row(y);  // blue, green, red
        for (int x = 0; x < rgbaWidth; ++x, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
    return rgba.data();
}

TP_EXPORT(tp_width) int tp_width() {
    return rgbaWidth;
}
TP_EXPORT(tp_height) int tp_height() {
    return rgbaHeight;
}

TP_EXPORT(tp_progress_game) int tp_progress_game() {
    return Progress().gameNumber;
}
TP_EXPORT(tp_progress_placed) int tp_progress_placed() {
    return Progress().piecesPlaced;
}
TP_EXPORT(tp_progress_pieces) int tp_progress_pieces() {
    return Progress().pieceCount;
}
TP_EXPORT(tp_progress_completed) int tp_progress_completed() {
    return Progress().completed ? 1 : 0;
}
TP_EXPORT(tp_progress_games_completed) int tp_progress_games_completed() {
    return Progress().gamesCompleted;
}

// The page's title, UTF-8, at tp_title() for tp_title_length() bytes; valid until the next
// call of tp_title.
TP_EXPORT(tp_title) const char* tp_title() {
    title = tessaly::FormatProgressTitle(Progress().Title());
    return title.data();
}
TP_EXPORT(tp_title_length) int tp_title_length() {
    return static_cast<int>(title.size());
}
