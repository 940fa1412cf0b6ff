/*
 * Builds each kind of GameMessage through one helper that fills a GameState in field order, so
 * each function only chooses the message type, move and flag values its kind needs.
 */
#include "protocol/GameMessage.h"

namespace {
GameState state(std::optional<bool> isPaused, std::optional<bool> isGameOver, CellState sender,
    std::optional<bool> currentlyPlaying, std::int64_t priority, bool goneToBackground)
{
    return { isPaused, isGameOver, sender, currentlyPlaying, priority, goneToBackground };
}
} // namespace

GameMessage openingMessage(bool isPaused, bool isGameOver, std::int64_t priority)
{
    // The opening names no side: the player is CellState::initial and currentlyPlaying is false.
    return { MessageType::gameState, std::nullopt,
        state(isPaused, isGameOver, CellState::initial, false, priority, false) };
}

GameMessage moveMessage(
    std::optional<CodableMove> move, bool isPaused, CellState sender, std::int64_t priority)
{
    return { MessageType::move, move, state(isPaused, false, sender, false, priority, false) };
}

GameMessage passMessage(bool isPaused, CellState sender, bool currentlyPlaying, std::int64_t priority)
{
    return { MessageType::move, std::nullopt, state(isPaused, false, sender, currentlyPlaying, priority, false) };
}

GameMessage gameOverMessage(
    const CodableMove &lastMove, CellState sender, bool currentlyPlaying, std::int64_t priority)
{
    // A game-over message always reads paused and over, and carries the last move.
    return { MessageType::gameState, lastMove, state(true, true, sender, currentlyPlaying, priority, false) };
}

GameMessage backgroundNotice(bool isGameOver, CellState sender, std::int64_t priority)
{
    // currentlyPlaying is left empty and goneToBackground set, with the game marked paused.
    return { MessageType::gameState, std::nullopt,
        state(true, isGameOver, sender, std::nullopt, priority, true) };
}
