#pragma once

// The engine's value types, while they are not yet on this branch: the same names and layout, so
// nothing changes for the code using them when the engine's header arrives.
#if __has_include("engine/Types.h")
#include "engine/Types.h"
#else
#include <cstdint>
#include <optional>

enum class CellState : std::uint8_t {
    empty = 0,
    player1 = 1,
    player2 = 2,
    draw = 3,
    initial = 4,
    obstacle = 5
};

constexpr int rawValue(CellState state)
{
    return static_cast<int>(state);
}

constexpr std::optional<CellState> cellStateFromRaw(std::int64_t raw)
{
    if (raw < 0 || raw > 5)
        return std::nullopt;
    return static_cast<CellState>(raw);
}

constexpr CellState opponentOf(CellState player)
{
    return player == CellState::player1 ? CellState::player2 : CellState::player1;
}

enum class GameType : std::uint8_t { ai, oneVone, multiplayer, tutorial };

struct Coordinate
{
    std::int64_t row = 0;
    std::int64_t col = 0;
    friend constexpr bool operator==(const Coordinate &, const Coordinate &) = default;
};

struct CodableMove
{
    Coordinate source;
    Coordinate destination;
    friend constexpr bool operator==(const CodableMove &, const CodableMove &) = default;
};
#endif
