/*
 * Checks a peer's move in two stages, the grid bounds and then the caller's rule test. It returns
 * the first problem as text naming both cells, e.g. "(1, 2) to (3, 4)".
 */
#include "match/protocol/RemoteMoveCheck.h"

bool isInside(const Coordinate &cell, const BoardBounds &bounds)
{
    // Half-open ranges: on an 8 by 8 board rows 0 to 7 are inside and row 8 is not; zero bounds
    // hold no cell.
    return cell.row >= 0 && cell.col >= 0 && cell.row < bounds.rows && cell.col < bounds.cols;
}

namespace {
std::string describe(const CodableMove &move)
{
    return "(" + std::to_string(move.source.row) + ", " + std::to_string(move.source.col) + ") to ("
        + std::to_string(move.destination.row) + ", " + std::to_string(move.destination.col) + ")";
}
} // namespace

std::optional<std::string> remoteMoveProblem(const CodableMove &move, const BoardBounds &bounds,
    const std::function<bool(const CodableMove &)> &isLegal)
{
    if (!isInside(move.source, bounds) || !isInside(move.destination, bounds))
        return "the move " + describe(move) + " leaves the board";
    if (!isLegal(move))
        return "the move " + describe(move) + " is not allowed";
    return std::nullopt;
}
