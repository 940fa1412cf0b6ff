#pragma once

#include "engine/BoardState.h"
#include "engine/Types.h"

#include <optional>
#include <string>
#include <vector>

// A move received from the peer comes from another device and is checked before it touches the local
// board: both cells inside the grid first (reported on its own, as it names a broken or hostile peer),
// then the engine's own move test for the side it is played for. The application plays it on the
// observable Board, the fuzzer on a plain BoardState; both go through playRemoteMove. The match
// state plays a peer's move two ways, a running game's move with its feedback and the last move of
// a game-over message without; they differ only in what follows, so the check and the play are here once.

// Why the move must be dropped, or none when it may be played for `player`.
std::optional<std::string> remoteMoveProblem(
    const BoardState &board, const CodableMove &move, CellState player);

namespace remotemove {
inline const BoardState &plainState(const BoardState &board)
{
    return board;
}
// The observable Board wraps a BoardState.
template <typename Observable> const BoardState &plainState(const Observable &board)
{
    return board.state();
}
} // namespace remotemove

// Checks the move, then plays it for `player` with the board's own makeMove. Returns the converted
// cells in the board's order; none when the check fails (the board is untouched and `problem`, when
// given, says why).
template <typename AnyBoard>
std::optional<std::vector<Cell>> playRemoteMove(
    AnyBoard &board, const CodableMove &move, CellState player, std::string *problem = nullptr)
{
    if (auto found = remoteMoveProblem(remotemove::plainState(board), move, player)) {
        if (problem)
            *problem = std::move(*found);
        return std::nullopt;
    }
    const auto converted = board.makeMove(
        move.source.row, move.source.col, move.destination.row, move.destination.col, player);
    return std::vector<Cell>(converted.begin(), converted.end());
}
