/*
 * Stores a board as three disjoint 64-bit masks (player1, player2 and obstacles), where empty
 * cells are those in none of them. Rule queries are answered from the shared Geometry tables for
 * the board's size. set and makeMove clear a cell in every mask before setting one, which keeps
 * the masks disjoint. Moves, conversions and move listings read the precomputed neighbour, reach
 * and target tables instead of walking offsets.
 */
#include "engine/Position.h"

#include <cstdlib>

// Geometry::of throws for more than 64 cells, so an oversized Position is never built.
Position::Position(int rows, int cols)
    : m_geometry(&Geometry::of(rows, cols))
{ }

CellState Position::at(std::int64_t row, std::int64_t col) const
{
    if (!contains(row, col))
        return CellState::empty;
    const Bits b = Geometry::bit(m_geometry->index(row, col));
    if (m_player1 & b)
        return CellState::player1;
    if (m_player2 & b)
        return CellState::player2;
    if (m_obstacles & b)
        return CellState::obstacle;
    return CellState::empty;
}

void Position::set(std::int64_t row, std::int64_t col, CellState state)
{
    if (!contains(row, col))
        return;
    const Bits b = Geometry::bit(m_geometry->index(row, col));
    // Clearing all three masks first keeps them disjoint; setting the empty state just leaves the
    // cell cleared.
    m_player1 &= ~b;
    m_player2 &= ~b;
    m_obstacles &= ~b;
    if (state == CellState::player1)
        m_player1 |= b;
    else if (state == CellState::player2)
        m_player2 |= b;
    else if (state == CellState::obstacle)
        m_obstacles |= b;
}

void Position::clear()
{
    m_player1 = m_player2 = m_obstacles = 0;
}

Bits Position::bits(CellState state) const
{
    switch (state) {
    case CellState::player1:
        return m_player1;
    case CellState::player2:
        return m_player2;
    case CellState::obstacle:
        return m_obstacles;
    case CellState::empty:
        return emptyBits();
    default:
        return 0;
    }
}

bool Position::isValidMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
    CellState player) const
{
    if (!isSide(player) || !contains(fromRow, fromCol) || !contains(toRow, toCol))
        return false;
    // Requiring an empty target also rejects a move whose from and to are the same cell, since the
    // source holds the player.
    if (at(fromRow, fromCol) != player || at(toRow, toCol) != CellState::empty)
        return false;
    const auto dr = std::abs(toRow - fromRow);
    const auto dc = std::abs(toCol - fromCol);
    // A clone moves at most one step each way; a jump moves two along one axis and at most one
    // along the other, matching jumpOffsets, so (0, 0) to (2, 2) is refused.
    return (dr <= 1 && dc <= 1) || (dr == 2 && dc <= 1) || (dr <= 1 && dc == 2);
}

bool Position::makeMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
    CellState player, ConvertedCells *converted)
{
    if (!isSide(player) || !contains(fromRow, fromCol) || !contains(toRow, toCol))
        return false;
    const Geometry &g = *m_geometry;
    // Only a jump vacates the source; a clone leaves the original piece in place.
    if (std::abs(toRow - fromRow) > 1 || std::abs(toCol - fromCol) > 1) {
        const Bits source = ~Geometry::bit(g.index(fromRow, fromCol));
        m_player1 &= source;
        m_player2 &= source;
        m_obstacles &= source;
    }
    const int target = g.index(toRow, toCol);
    const Bits targetBit = Geometry::bit(target);
    // The target is cleared in every mask, so whatever it held is replaced.
    m_player1 &= ~targetBit;
    m_player2 &= ~targetBit;
    m_obstacles &= ~targetBit;
    Bits &own = sideBits(player);
    Bits &opponent = sideBits(opponentOf(player));
    own |= targetBit;
    // Only the target's eight neighbours turn; a piece landing beside two opponents converts both
    // and reports them in row-major order.
    const Bits turned = g.neighbours[target] & opponent;
    opponent &= ~turned;
    own |= turned;
    if (converted)
        forEachBit(turned, [&](int i) { converted->push({ i / g.cols, i % g.cols }); });
    return true;
}

Bits Position::neighboursOf(std::int64_t row, std::int64_t col) const
{
    const Geometry &g = *m_geometry;
    if (g.contains(row, col))
        return g.neighbours[g.index(row, col)];
    // A centre just outside the grid still has neighbours inside it.
    if (row < -1 || row > g.rows || col < -1 || col > g.cols)
        return 0;
    // For example, centre (-1, 0) yields (0, 0) and (0, 1) on any board with at least two columns.
    Bits result = 0;
    for (std::int64_t r = row - 1; r <= row + 1; ++r)
        for (std::int64_t c = col - 1; c <= col + 1; ++c)
            if (g.contains(r, c))
                result |= Geometry::bit(g.index(r, c));
    return result;
}

ConvertedCells Position::convertAdjacent(std::int64_t row, std::int64_t col, CellState player)
{
    ConvertedCells converted;
    if (!isSide(player))
        return converted;
    Bits &opponent = sideBits(opponentOf(player));
    // No piece is placed; only the opponent's pieces around the given centre switch sides.
    const Bits turned = neighboursOf(row, col) & opponent;
    opponent &= ~turned;
    sideBits(player) |= turned;
    const int cols = m_geometry->cols;
    forEachBit(turned, [&](int i) { converted.push({ i / cols, i % cols }); });
    return converted;
}

bool Position::hasMoves(Bits pieces) const
{
    const Bits empty = emptyBits();
    const auto &reach = m_geometry->reach;
    while (pieces) {
        // One piece whose reach touches an empty cell is enough, so the scan stops early.
        if (reach[static_cast<std::size_t>(std::countr_zero(pieces))] & empty)
            return true;
        pieces &= pieces - 1;
    }
    return false;
}

bool Position::hasValidMoves(CellState player) const
{
    return isSide(player) && hasMoves(bits(player));
}

bool Position::canMove(std::int64_t row, std::int64_t col, CellState player) const
{
    if (!isSide(player) || at(row, col) != player)
        return false;
    // at returning the player already proves the cell is inside the grid before it is indexed.
    return (m_geometry->reach[static_cast<std::size_t>(m_geometry->index(row, col))] & emptyBits()) != 0;
}

bool Position::isOver() const
{
    // The game ends when a side has no pieces or when either side cannot move.
    if (!m_player1 || !m_player2)
        return true;
    return !hasMoves(m_player1) || !hasMoves(m_player2);
}

PieceCounts Position::pieceCounts() const
{
    const int p1 = std::popcount(m_player1);
    const int p2 = std::popcount(m_player2);
    // The third count is every cell held by neither side, obstacles included.
    return { p1, p2, m_geometry->cellCount - p1 - p2 };
}

void Position::allMoves(CellState player, MoveList &out) const
{
    // The list is reset before the side check so a non-side player still gets an empty list of the
    // right width.
    out.reset(m_geometry->cols);
    if (!isSide(player))
        return;
    const Geometry &g = *m_geometry;
    const Bits empty = emptyBits();
    forEachBit(bits(player), [&](int from) {
        const auto &targets = g.targets[static_cast<std::size_t>(from)];
        const int count = g.targetCount[static_cast<std::size_t>(from)];
        for (int k = 0; k < count; ++k) {
            const int to = targets[static_cast<std::size_t>(k)];
            if (empty & Geometry::bit(to))
                out.push(from, to);
        }
    });
}

MoveList Position::allMoves(CellState player) const
{
    MoveList list;
    allMoves(player, list);
    return list;
}

MoveList Position::movesFrom(std::int64_t row, std::int64_t col) const
{
    // Lists the empty targets from any in-grid cell, whatever the cell holds, in clone-then-jump
    // order.
    MoveList list(m_geometry->cols);
    if (!contains(row, col))
        return list;
    const Geometry &g = *m_geometry;
    const auto from = static_cast<std::size_t>(g.index(row, col));
    const Bits empty = emptyBits();
    for (int k = 0; k < g.targetCount[from]; ++k) {
        const int to = g.targets[from][static_cast<std::size_t>(k)];
        if (empty & Geometry::bit(to))
            list.push(static_cast<int>(from), to);
    }
    return list;
}
