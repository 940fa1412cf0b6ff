#pragma once

#include "engine/Geometry.h"
#include "engine/MoveList.h"
#include "engine/Types.h"

#include <cstdint>

struct PieceCounts
{
    int player1 = 0;
    int player2 = 0;
    int other = 0; // empty and obstacle cells together
    friend constexpr bool operator==(const PieceCounts &, const PieceCounts &) = default;
};

// The cells of a board and the rules of moving on them. Copying is cheap (three masks and a pointer).
//
// Coordinates are (row, col) of any value: cells outside the grid read as empty, and writes or moves
// that touch a cell outside the grid are ignored, so a bad move from a peer can never reach memory
// outside the board. Only player1 and player2 move; a move for any other state is ignored.
class Position
{
public:
    // An empty grid; throws std::invalid_argument for more than 64 cells.
    Position(int rows, int cols);

    int rows() const { return m_geometry->rows; }
    int cols() const { return m_geometry->cols; }
    const Geometry &geometry() const { return *m_geometry; }
    bool contains(std::int64_t row, std::int64_t col) const { return m_geometry->contains(row, col); }

    CellState at(std::int64_t row, std::int64_t col) const;
    // Stores empty, player1, player2 or obstacle; draw and initial are no cell content and store empty.
    void set(std::int64_t row, std::int64_t col, CellState state);
    void clear();

    // The move test: both cells inside, source holds player, target empty, a clone or jump distance.
    bool isValidMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
        CellState player) const;
    // Applies a move without testing it: a jump empties the source, the target takes player's piece
    // (whatever it held), then the neighbours convert. Returns whether anything was applied.
    bool makeMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
        CellState player, ConvertedCells *converted = nullptr);
    // Turns every opposing piece around (row, col) into player's, in row-by-row order.
    ConvertedCells convertAdjacent(std::int64_t row, std::int64_t col, CellState player);

    bool hasValidMoves(CellState player) const;
    bool canMove(std::int64_t row, std::int64_t col, CellState player) const;
    // The end test: a side has no piece, or either side has no legal move.
    bool isOver() const;
    PieceCounts pieceCounts() const;

    // Every legal move of player: pieces row by row, each piece's clones then jumps in fixed order.
    void allMoves(CellState player, MoveList &out) const;
    MoveList allMoves(CellState player) const;
    // The empty targets around (row, col), whatever the cell holds; none outside the grid.
    MoveList movesFrom(std::int64_t row, std::int64_t col) const;

    Bits bits(CellState state) const;
    Bits emptyBits() const { return m_geometry->full & ~(m_player1 | m_player2 | m_obstacles); }
    // Cells whose content differs between two positions of the same size.
    Bits difference(const Position &other) const
    {
        return (m_player1 ^ other.m_player1) | (m_player2 ^ other.m_player2)
            | (m_obstacles ^ other.m_obstacles);
    }

    friend bool operator==(const Position &a, const Position &b)
    {
        return a.m_geometry == b.m_geometry && a.difference(b) == 0;
    }

private:
    Bits &sideBits(CellState player) { return player == CellState::player1 ? m_player1 : m_player2; }
    bool hasMoves(Bits pieces) const;
    Bits neighboursOf(std::int64_t row, std::int64_t col) const;

    const Geometry *m_geometry;
    Bits m_player1 = 0;
    Bits m_player2 = 0;
    Bits m_obstacles = 0;
};
