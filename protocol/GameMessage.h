#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <optional>

// The one record two matched devices exchange. Plain C++ so the same code is fuzzed, checked under
// the sanitizers and used by the application.

enum class MessageType : std::uint8_t {
    move = 0,
    gameState = 1,
};

// 0 and 1 name a message type; any other integer names none.
constexpr std::optional<MessageType> messageTypeFromRaw(std::int64_t raw)
{
    if (raw == 0)
        return MessageType::move;
    if (raw == 1)
        return MessageType::gameState;
    return std::nullopt;
}

struct GameState
{
    std::optional<bool> isPaused;
    std::optional<bool> isGameOver;
    std::optional<CellState> currentPlayer;
    std::optional<bool> currentlyPlaying;
    std::int64_t priority = 0;
    bool goneToBackground = false;

    friend bool operator==(const GameState &, const GameState &) = default;
};

struct GameMessage
{
    MessageType messageType = MessageType::move;
    std::optional<CodableMove> move;
    std::optional<GameState> gameState;

    friend bool operator==(const GameMessage &, const GameMessage &) = default;
};

// The kinds of message, each with the fields its sender fills in. `priority` is always the sender's.

// Sent once by each side when it adopts a match; the higher priority plays first.
GameMessage openingMessage(bool isPaused, bool isGameOver, std::int64_t priority);
// A local move that leaves the game running (the sender's turn is over, so its flag reads false).
GameMessage moveMessage(
    std::optional<CodableMove> move, bool isPaused, CellState sender, std::int64_t priority);
// The turn time ran out on the sender's clock: no move, and whether the sender now believes it is
// its own turn, so that a peer whose clock ends at another moment can follow.
GameMessage passMessage(bool isPaused, CellState sender, bool currentlyPlaying, std::int64_t priority);
// The move that ended the game.
GameMessage gameOverMessage(
    const CodableMove &lastMove, CellState sender, bool currentlyPlaying, std::int64_t priority);
// The sender's application has not been active for a while; the peer treats it as a disconnect.
GameMessage backgroundNotice(bool isGameOver, CellState sender, std::int64_t priority);
