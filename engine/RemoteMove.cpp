/*
 * Checks a move from the peer before it is played. It first tests whether both cells lie inside
 * the grid, then runs the board's own move test for the given side. It returns a sentence naming
 * the move and what is wrong with it, or nothing when the move may be played.
 */
#include "engine/RemoteMove.h"

namespace {
std::string describe(const CodableMove &move)
{
    return "(" + std::to_string(move.source.row) + ", " + std::to_string(move.source.col) + ") to ("
        + std::to_string(move.destination.row) + ", " + std::to_string(move.destination.col) + ")";
}
} // namespace

// The bounds test runs first so that an off-board move gets its own message, such as "the move (9,
// 0) to (9, 1) leaves the board", instead of the general "not allowed".
std::optional<std::string> remoteMoveProblem(
    const BoardState &board, const CodableMove &move, CellState player)
{
    const Position &position = board.position();
    if (!position.contains(move.source.row, move.source.col)
        || !position.contains(move.destination.row, move.destination.col))
        return "the move " + describe(move) + " leaves the board";
    if (!board.isValidMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, player))
        return "the move " + describe(move) + " is not allowed";
    return std::nullopt;
}
