#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The small value types every part of the game shares. Plain C++, no Qt.

// The content of one cell, and also the name of a side.
enum class CellState : std::uint8_t {
    empty = 0,
    player1 = 1, // red; the human in games against the computer
    player2 = 2, // blue; the computer in games against the computer
    draw = 3, // never a cell content: the outcome of equal piece counts
    initial = 4, // never a cell content: the local side online before sides are assigned
    obstacle = 5,
};

constexpr int rawValue(CellState state)
{
    return static_cast<int>(state);
}

// Any integer outside 0..5 names no cell state (an absent value, not an error).
constexpr std::optional<CellState> cellStateFromRaw(std::int64_t raw)
{
    if (raw < 0 || raw > 5)
        return std::nullopt;
    return static_cast<CellState>(raw);
}

// The other side: player2 for player1, player1 for anything else.
constexpr CellState opponentOf(CellState player)
{
    return player == CellState::player1 ? CellState::player2 : CellState::player1;
}

constexpr bool isSide(CellState state)
{
    return state == CellState::player1 || state == CellState::player2;
}

enum class GameType : std::uint8_t {
    ai, // a level game against the computer
    oneVone, // two people on one device
    multiplayer, // online against one peer
    tutorial,
};

// The identity of a game type: 1, 2, 3, 4 in declaration order.
constexpr int identity(GameType type)
{
    return static_cast<int>(type) + 1;
}

enum class TutorialStep : std::uint8_t {
    clonePiece,
    teleportPiece,
    convertPiece,
    complextConvert,
};

// One cell as (row, col): row 0 at the top, col 0 at the left.
struct Cell
{
    std::int64_t row = 0;
    std::int64_t col = 0;
    friend constexpr bool operator==(const Cell &, const Cell &) = default;
};

// The in-memory move.
struct Move
{
    Cell source;
    Cell destination;
    friend constexpr bool operator==(const Move &, const Move &) = default;
};

// One cell on the wire.
struct Coordinate
{
    std::int64_t row = 0;
    std::int64_t col = 0;
    friend constexpr bool operator==(const Coordinate &, const Coordinate &) = default;
};

// A move on the wire.
struct CodableMove
{
    Coordinate source;
    Coordinate destination;
    friend constexpr bool operator==(const CodableMove &, const CodableMove &) = default;

    static constexpr CodableMove from(const Move &move)
    {
        return { { move.source.row, move.source.col }, { move.destination.row, move.destination.col } };
    }
    constexpr Move toMove() const
    {
        return { { source.row, source.col }, { destination.row, destination.col } };
    }
};

template <> struct std::hash<Cell>
{
    std::size_t operator()(const Cell &cell) const noexcept
    {
        return std::hash<std::int64_t>()(cell.row) * 31u ^ std::hash<std::int64_t>()(cell.col);
    }
};
