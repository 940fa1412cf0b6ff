/*
 * Adapts a Board to the RemoteMoveBoard interface: it forwards bounds, move checks and moves, with
 * each move's source and destination split into row and column.
 */
#include "game/RemoteBoardLink.h"

#include "engine/Board.h"

RemoteBoardLink::RemoteBoardLink(Board *board)
    : m_board(board)
{ }

BoardBounds RemoteBoardLink::bounds() const
{
    // Once the board is destroyed, bounds are empty, every move is rejected and makeMove returns
    // no cells.
    if (!m_board)
        return {};
    return { m_board->rows(), m_board->cols() };
}

bool RemoteBoardLink::isValidMove(const CodableMove &move, CellState player) const
{
    return m_board
        && m_board->isValidMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, player);
}

std::vector<Coordinate> RemoteBoardLink::makeMove(const CodableMove &move, CellState player)
{
    std::vector<Coordinate> converted;
    if (!m_board)
        return converted;
    for (const Cell &cell : m_board->makeMove(
             move.source.row, move.source.col, move.destination.row, move.destination.col, player))
        converted.push_back({ cell.row, cell.col });
    return converted;
}
