// Random bytes from the network: the decoder must never crash, what it reads must survive writing and
// reading again unchanged, and a decoded move goes through the same check-and-play path as on a device,
// on a real engine board, so hostile coordinates reach the move check and the rules.
#include "engine/BoardState.h"
#include "engine/RemoteMove.h"
#include "protocol/MessageCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The online board at the start, and one in the middle of a game, so that moves land next to
// pieces of both sides and convert some.
const std::vector<BoardState> &boards()
{
    static const std::vector<BoardState> all = [] {
        std::vector<BoardState> list { BoardState(8, 5, GameType::multiplayer, {}) };
        const auto P1 = CellState::player1, P2 = CellState::player2, E = CellState::empty,
                   X = CellState::obstacle;
        list.push_back(BoardState::fromCells(
            { { P1, P2, E, P2, P2 }, { E, P1, P2, E, E }, { P1, E, X, P2, E }, { E, P2, P1, E, P1 },
                { P2, E, E, P1, E }, { E, X, P2, E, P2 }, { P1, P1, E, P2, E }, { P2, E, E, E, P1 } },
            GameType::multiplayer));
        return list;
    }();
    return all;
}

// Plays the move for `player` on a copy of `start` and checks what the engine did with it.
void play(const BoardState &start, const CodableMove &move, CellState player)
{
    BoardState board = start.copy();
    std::string problem;
    const auto converted = playRemoteMove(board, move, player, &problem);
    if (!converted) {
        require(!problem.empty());
        require(board.position() == start.position());
        return;
    }
    const auto &[from, to] = move;
    require(start.isValidMove(from.row, from.col, to.row, to.col, player));
    require(board.at(to.row, to.col) == player);
    const bool jump = std::abs(to.row - from.row) > 1 || std::abs(to.col - from.col) > 1;
    require(board.at(from.row, from.col) == (jump ? CellState::empty : player));
    const auto mine = [player](const PieceCounts &counts) {
        return player == CellState::player1 ? counts.player1 : counts.player2;
    };
    const auto theirs = [player](const PieceCounts &counts) {
        return player == CellState::player1 ? counts.player2 : counts.player1;
    };
    const int count = static_cast<int>(converted->size());
    require(mine(board.pieceCounts()) == mine(start.pieceCounts()) + (jump ? 0 : 1) + count);
    require(theirs(board.pieceCounts()) == theirs(start.pieceCounts()) - count);
    for (const Cell &cell : *converted)
        require(start.at(cell.row, cell.col) == opponentOf(player) && board.at(cell.row, cell.col) == player);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string error;
    const auto message = decodeMessage(bytes, &error);
    if (!message) {
        require(!error.empty());
        return 0;
    }

    const auto encoded = encodeMessage(*message, &error);
    require(encoded.has_value());
    const auto again = decodeMessage(*encoded, &error);
    require(again.has_value() && *again == *message);

    if (message->move) {
        // The receiver plays for the opponent of its own side; the sender's stated side (any cell
        // state the decoder lets through) goes to the engine as well.
        const CellState sender = message->gameState && message->gameState->currentPlayer
            ? *message->gameState->currentPlayer
            : CellState::player1;
        for (const BoardState &board : boards()) {
            play(board, *message->move, CellState::player1);
            play(board, *message->move, CellState::player2);
            play(board, *message->move, sender);
        }
    }
    return 0;
}
