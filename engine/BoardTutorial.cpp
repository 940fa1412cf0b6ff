/*
 * Lays out the tutorial's fixed positions and checks the player's move for each step, playing
 * accepted moves as player1 through makeMove so gameOver stays current. setupTutorial must run
 * first, because it records the step that tutorialConvert uses to pick its goal. tutorialConvert
 * keeps adding to the converted-cell list until clearConvertedCells empties it.
 */
#include "engine/BoardState.h"

#include <cstdlib>

// The tutorial's fixed positions, placed around the centre (R, C) of the board.
void BoardState::setupTutorial(TutorialStep step)
{
    // Integer halves are used, so a 7x5 board centres on (3, 2).
    const std::int64_t r = m_position.rows() / 2;
    const std::int64_t c = m_position.cols() / 2;
    // The board's own obstacle list is not applied: the first three steps have none.
    m_position.clear();
    switch (step) {
    case TutorialStep::clonePiece:
    case TutorialStep::teleportPiece:
        m_position.set(r, c, CellState::player1);
        break;
    case TutorialStep::convertPiece:
        m_position.set(r, c, CellState::player1);
        m_position.set(r + 2, c, CellState::player2);
        break;
    case TutorialStep::complextConvert: {
        m_position.set(r, c - 1, CellState::player1);
        // These cells lie up to three rows above the centre; when r is below 3, set skips the ones
        // outside the grid.
        for (const Cell &cell : { Cell { r - 1, c + 1 }, Cell { r - 2, c + 1 }, Cell { r - 3, c + 1 },
                 Cell { r - 3, c }, Cell { r - 3, c - 1 }, Cell { r - 2, c - 1 } })
            m_position.set(cell.row, cell.col, CellState::player2);
        std::vector<Cell> blocked
            = { { r, c }, { 0, 0 }, { 1, 0 }, { 5, 0 }, { 6, 0 }, { 0, 4 }, { 1, 4 }, { 5, 4 }, { 6, 4 } };
        // Fixed cells outside a small board are dropped, so the list matches what actually gets
        // placed.
        std::erase_if(blocked, [&](const Cell &cell) { return !m_position.contains(cell.row, cell.col); });
        m_obstacles = std::move(blocked);
        for (const Cell &cell : m_obstacles)
            m_position.set(cell.row, cell.col, CellState::obstacle);
        break;
    }
    }
    m_tutorialStep = step;
}

bool BoardState::tutorialClone(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    if (!m_position.contains(fromRow, fromCol) || !m_position.contains(toRow, toCol))
        return false;
    // Only the distance and an empty target are tested, and since both ends are inside the grid
    // and at most one step apart, the played move is always a clone.
    if (std::abs(toRow - fromRow) > 1 || std::abs(toCol - fromCol) > 1)
        return false;
    if (m_position.at(toRow, toCol) != CellState::empty)
        return false;
    makeMove(fromRow, fromCol, toRow, toCol, CellState::player1);
    return true;
}

bool BoardState::tutorialTeleport(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    if (!m_position.isValidMove(fromRow, fromCol, toRow, toCol, CellState::player1))
        return false;
    // Full validity is checked first, then clone distances are refused, which leaves only jumps.
    if (std::abs(toRow - fromRow) <= 1 && std::abs(toCol - fromCol) <= 1)
        return false;
    makeMove(fromRow, fromCol, toRow, toCol, CellState::player1);
    return true;
}

bool BoardState::tutorialConvert(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    if (!m_position.contains(fromRow, fromCol) || !m_position.contains(toRow, toCol))
        return false;
    if (m_position.at(toRow, toCol) != CellState::empty)
        return false;
    const ConvertedCells converted = makeMove(fromRow, fromCol, toRow, toCol, CellState::player1);
    m_convertedCells.insert(m_convertedCells.end(), converted.begin(), converted.end());
    // The convert step passes on any conversion; the other step needs more than five accumulated
    // conversions, for example six over one or more moves.
    if (m_tutorialStep == TutorialStep::convertPiece)
        return !m_convertedCells.empty();
    return m_convertedCells.size() > 5;
}
