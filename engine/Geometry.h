#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Bit masks of one grid size. A position keeps one 64-bit mask per side plus one for obstacles, with
// cell (row, col) at bit row * cols + col, so boards of up to 64 cells fit (the game's largest is 54).

using Bits = std::uint64_t;

inline constexpr int maxCells = 64;
inline constexpr int moveOffsetCount = 20; // 8 clone distances and 12 jump distances

// Target order of a piece's moves: clones first, then jumps, each in this fixed order. The computer's
// candidate list (and so which move a seeded game plays) depends on it.
inline constexpr std::array<std::array<int, 2>, 8> cloneOffsets
    = { { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 }, { -1, -1 }, { 1, -1 }, { -1, 1 } } };
inline constexpr std::array<std::array<int, 2>, 12> jumpOffsets = { { { 2, 0 }, { -2, 0 }, { 0, 2 },
    { 0, -2 }, { 2, 1 }, { -2, -1 }, { 1, 2 }, { -1, -2 }, { -2, 1 }, { 2, -1 }, { -1, 2 }, { 1, -2 } } };

struct Geometry
{
    int rows = 0;
    int cols = 0;
    int cellCount = 0;
    Bits full = 0;
    std::array<Bits, maxCells> neighbours {}; // the eight cells around
    std::array<Bits, maxCells> reach {}; // every cell a piece here can move to on an empty board
    std::array<std::array<std::uint8_t, moveOffsetCount>, maxCells> targets {}; // in move order
    std::array<std::uint8_t, maxCells> targetCount {};
    std::array<std::uint8_t, maxCells> cloneTargetCount {}; // the first targets that are clones

    // Shared tables of a size; throws std::invalid_argument when rows * cols exceeds 64 or a side is
    // negative.
    static const Geometry &of(int rows, int cols);

    constexpr bool contains(std::int64_t row, std::int64_t col) const
    {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }
    // Only for cells inside the grid.
    constexpr int index(std::int64_t row, std::int64_t col) const
    {
        return static_cast<int>(row * cols + col);
    }
    static constexpr Bits bit(int index) { return Bits { 1 } << index; }
};

// Calls fn(index) for every set bit, lowest first (row by row, left to right).
template <typename Fn> constexpr void forEachBit(Bits bits, Fn &&fn)
{
    while (bits) {
        fn(std::countr_zero(bits));
        bits &= bits - 1;
    }
}
