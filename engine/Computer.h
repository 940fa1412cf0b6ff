#pragma once

#include "engine/MoveList.h"
#include "engine/Position.h"

#include <optional>
#include <random>

// The computer opponent: one move ahead, greedy for its own piece count, ties broken uniformly at random.

using RandomEngine = std::mt19937_64;

// Collects the moves of player whose gain (own pieces after the move minus before) is the largest, in
// the order of Position::allMoves, and returns that gain; -1 when player has no move. A clone gains one
// piece plus its conversions, a jump only its conversions.
int bestMoves(const Position &position, CellState player, MoveList &candidates);

// One of the best moves, each equally likely; none when player cannot move.
std::optional<Move> chooseComputerMove(const Position &position, CellState player, RandomEngine &random);
