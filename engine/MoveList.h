#pragma once

#include "engine/Geometry.h"
#include "engine/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// A move between two cell indices of one grid.
struct PackedMove
{
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    friend constexpr bool operator==(const PackedMove &, const PackedMove &) = default;
};

// Moves in the order they were produced, in fixed storage so generating them never allocates.
class MoveList
{
public:
    // Every piece has at most 20 targets.
    static constexpr std::size_t capacity = maxCells * moveOffsetCount;

    explicit MoveList(int cols = 1)
        : m_cols(cols)
    { }

    void push(int from, int to)
    {
        m_moves[m_size++] = { static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to) };
    }
    void clear() { m_size = 0; }
    // Empties the list for moves on a grid of the given width.
    void reset(int cols)
    {
        m_size = 0;
        m_cols = cols;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    PackedMove packed(std::size_t i) const { return m_moves[i]; }
    Move operator[](std::size_t i) const
    {
        const PackedMove m = m_moves[i];
        return { { m.from / m_cols, m.from % m_cols }, { m.to / m_cols, m.to % m_cols } };
    }

    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Move;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Move;

        Iterator(const MoveList *list, std::size_t i)
            : m_list(list)
            , m_i(i)
        { }
        Move operator*() const { return (*m_list)[m_i]; }
        Iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++m_i;
            return old;
        }
        bool operator==(const Iterator &other) const { return m_i == other.m_i; }

    private:
        const MoveList *m_list;
        std::size_t m_i;
    };
    Iterator begin() const { return { this, 0 }; }
    Iterator end() const { return { this, m_size }; }

private:
    std::array<PackedMove, capacity> m_moves;
    std::size_t m_size = 0;
    int m_cols;
};

// The cells one move converted, in visiting order (at most the eight neighbours).
class ConvertedCells
{
public:
    void push(Cell cell) { m_cells[m_size++] = cell; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Cell &operator[](std::size_t i) const { return m_cells[i]; }
    const Cell *begin() const { return m_cells.data(); }
    const Cell *end() const { return m_cells.data() + m_size; }

private:
    std::array<Cell, 8> m_cells {};
    std::size_t m_size = 0;
};
