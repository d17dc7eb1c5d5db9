/*
 * Records a game as text lines, and keeps moves and placements as data as well. NewGame sets the
 * game number that later Placed and Completed entries carry, so it has to come before them. Each
 * call appends exactly one line.
 */
#include "practice/game/game_log.h"

namespace tessaly {
namespace {

// Formats a point as "(x,y)", for example "(12,340)".
std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string_view ThingName(MovedThing thing) {
    switch (thing) {
        case MovedThing::kChest:
            return "chest";
        case MovedThing::kHeap:
            return "heap";
        case MovedThing::kHandle:
            return "handle";
        case MovedThing::kPiece:
            return "piece";
    }
    // A value outside the enum gives "?".
    return "?";
}

std::string_view ResultName(MoveResult result) {
    switch (result) {
        case MoveResult::kBack:
            return "back";
        case MoveResult::kOpened:
            return "opened";
        case MoveResult::kIntoBox:
            return "into box";
        case MoveResult::kLying:
            return "lying";
        case MoveResult::kSnapped:
            return "snapped";
        case MoveResult::kNothing:
            return "nothing";
    }
    // A value outside the enum gives "?".
    return "?";
}

}  // namespace

// Keeps the number for later placement and completion entries; a game started again under the same
// number keeps that number.
void GameLog::NewGame(int number, std::uint32_t seed, int difficulty, int picture) {
    gameNumber_ = number;
    lines_.push_back("game " + std::to_string(number) + " seed " + std::to_string(seed) +
                     " difficulty " + std::to_string(difficulty) + " picture " +
                     std::to_string(picture));
}

void GameLog::Click(std::string_view button) {
    lines_.push_back("click " + std::string(button));
}

void GameLog::Move(const GameMove& move) {
    moves_.push_back(move);
    lines_.push_back("move " + std::string(ThingName(move.thing)) + " " + std::to_string(move.id) +
                     " " + PointText(move.from) + " -> " + PointText(move.to) + " " +
                     std::string(ResultName(move.result)));
}

void GameLog::Placed(int cell, bool byHint) {
    // Tagged with the game number from the last NewGame call, or 0 before any such call.
    placements_.push_back({gameNumber_, cell, byHint});
    lines_.push_back("placed " + std::to_string(cell) + (byHint ? " by hint" : ""));
}

void GameLog::BreakShown() {
    ++breaks_;
    lines_.push_back("break");
}

void GameLog::Completed(int score, int tokens) {
    ++completed_;
    // Counts every completion, with the score and tokens only in the text line.
    lines_.push_back("completed game " + std::to_string(gameNumber_) + " score " +
                     std::to_string(score) + " tokens " + std::to_string(tokens));
}

}  // namespace tessaly
