#pragma once

#include "engine/BoardState.h"

#include <functional>
#include <optional>
#include <vector>

// Finds player one's moves in a level game that lead to a chosen ending against the computer as a
// board with the same random seed will actually play it (the computer's choices are repeatable with
// a fixed seed), so screenshots and tests can show a loss or a draw on purpose.
namespace scriptedline {

using Goal = std::function<bool(const PieceCounts &)>;

inline bool search(BoardState &board, const Goal &goal, std::vector<Move> &line, int depth, int &budget)
{
    if (--budget < 0)
        return false;
    if (board.gameOver())
        return goal(board.pieceCounts());
    if (depth == 0)
        return false;
    for (const Move move : board.allMoves(CellState::player1)) {
        BoardState next = board; // the copy keeps the computer's random state
        next.makeMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, CellState::player1);
        if (!next.gameOver() && !next.aiMove())
            continue;
        line.push_back(move);
        if (search(next, goal, line, depth - 1, budget))
            return true;
        line.pop_back();
    }
    return false;
}

inline std::optional<std::vector<Move>> find(int rows, int cols, const std::vector<Cell> &obstacles,
    std::uint64_t seed, const Goal &goal, int depth = 8)
{
    BoardState board(rows, cols, GameType::ai, obstacles);
    board.setRandomSeed(seed);
    std::vector<Move> line;
    int budget = 200000;
    if (search(board, goal, line, depth, budget))
        return line;
    return std::nullopt;
}

} // namespace scriptedline
