/*
 * Turns touches on the board into moves. A release on a cell counts as a tap, and a tap either
 * selects an own piece, clears the selection, plays a legal move from the selection, or moves the
 * selection to another own piece. Taps do nothing until the board and the match manager are set
 * and the screen has put the board in play. A played move gives sound and haptics when it converts
 * pieces, hands each converted cell to the manager, and then goes to the move-completed callback.
 */
#include "game/BoardInput.h"

#include "model/Board.h"
#include "match/GameCenterManager.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"

#include <cstdlib>

BoardInput::BoardInput(QObject *parent)
    : QObject(parent)
{ }

void BoardInput::setBoard(Board *board)
{
    m_board = board;
}

void BoardInput::setGameCenterManager(GameCenterManager *manager)
{
    m_manager = manager;
}

void BoardInput::setInPlay(bool inPlay)
{
    m_inPlay = inPlay;
    // A finger that was down when play stopped lifts onto nothing.
    if (!inPlay && m_pressed) {
        m_pressed.reset();
        emit pressedChanged();
    }
}

void BoardInput::setSelectedCell(std::optional<Cell> cell)
{
    if (m_selected == cell)
        return;
    m_selected = cell;
    emit selectionChanged();
}

// Example: with the selection at (3, 3), the cell (4, 2) gives dr 1 and dc 1, so it is a clone
// target. The selected cell itself gives dr 0 and dc 0, so it is excluded.
bool BoardInput::isCloneTarget(std::optional<Cell> selection, std::int64_t row, std::int64_t col)
{
    if (!selection)
        return false;
    const auto dr = std::llabs(selection->row - row);
    const auto dc = std::llabs(selection->col - col);
    return dr <= 1 && dc <= 1 && (dr != 0 || dc != 0);
}

// Example: with the selection at (3, 3), the cell (5, 4) gives dr 2 and dc 1, so it is a jump
// target. The cell (5, 5) gives dr 2 and dc 2, so it is neither a jump target nor a clone target.
bool BoardInput::isJumpTarget(std::optional<Cell> selection, std::int64_t row, std::int64_t col)
{
    if (!selection)
        return false;
    const auto dr = std::llabs(selection->row - row);
    const auto dc = std::llabs(selection->col - col);
    return (dr == 2 && dc <= 1) || (dr <= 1 && dc == 2);
}

CellState BoardInput::currentPlayer() const
{
    // Without a manager the side to move reads as player1.
    return m_manager ? m_manager->currentPlayer() : CellState::player1;
}

void BoardInput::handleCellPress(bool isPressing, int row, int col)
{
    // During the countdown, behind a card or once the game is over the board is not there for
    // the finger: no selection, no move and no haptic.
    if (!m_inPlay)
        return;
    if (isPressing) {
        m_pressed = Cell { row, col };
        emit pressedChanged();
        return;
    }
    handleCellTap(row, col);
    // Every release gives the soft impact, also one the guards ignored.
    HapticManager::shared().impact();
    m_pressed.reset();
    emit pressedChanged();
}

void BoardInput::handleCellTap(std::int64_t row, std::int64_t col)
{
    if (!m_board || !m_manager)
        return;
    const CellState player = currentPlayer();
    if (m_gameType == GameType::ai && player == CellState::player2)
        return; // the computer's turn
    if (m_gameType == GameType::multiplayer && !m_manager->currentlyPlaying())
        return; // the opponent's turn
    const CellState tapped = m_board->cellAt(row, col);
    // With nothing selected, a tap can only select, and only a cell holding the mover's own piece.
    if (!m_selected) {
        if (tapped == player)
            setSelectedCell(Cell { row, col });
        return;
    }
    const Cell from = *m_selected;
    // Tapping the selected cell again clears the selection.
    if (from == Cell { row, col }) {
        setSelectedCell(std::nullopt);
        return;
    }
    // The legal move is tried before reselection. An own piece can never be an empty move target,
    // so a tap on one moves the selection; any other tap keeps the current selection.
    if (m_board->isValidMove(from.row, from.col, row, col, player)) {
        playMove(from, row, col);
        return;
    }
    if (tapped == player)
        setSelectedCell(Cell { row, col });
}

void BoardInput::playMove(const Cell &from, std::int64_t row, std::int64_t col)
{
    const CellState player = currentPlayer();
    const auto converted = m_board->makeMove(from.row, from.col, row, col, player);
    // makeMove returns the converted cells; sound and the success haptic play only when at least
    // one piece was converted.
    if (!converted.empty()) {
        SoundManager::shared().playConvert();
        HapticManager::shared().notification(HapticManager::Success);
        for (const Cell &cell : converted) {
            m_manager->appendConvertedCell({ cell.row, cell.col, player });
        }
    }
    // The selection is cleared before the game loop hears of the move.
    setSelectedCell(std::nullopt);
    if (m_onMoveCompleted)
        m_onMoveCompleted(Move { from, Cell { row, col } });
}
