/*
 * Runs the tutorial on its own Board, which this model parents and lays out at clonePiece on
 * construction. A tap goes through handleCellTap: the first tap selects a player1 cell, and the
 * second asks the board to play the current step's check. moveSucceeded or moveFailed then updates
 * the conversion lists, the flags, sound and haptics. advanceStep and the show*Step methods walk
 * the four steps in order, with m_advancing set from scheduling until the layout. The board's
 * tutorialStepChanged is relayed as stepChanged.
 */
#include "menu/TutorialViewModel.h"

#include "game/BoardInput.h"
#include "game/ScreenRules.h"
#include "match/GameCenterManager.h"
#include "platform/Scheduler.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"

namespace {

QVariantList toVariantList(const QList<ConvertedCell> &cells)
{
    QVariantList list;
    for (const ConvertedCell &cell : cells)
        list.append(cell.toVariant());
    return list;
}

// Key of a cell in m_uniqueCheckSet: row 2, col 3 gives "2_3".
QString announcementKey(std::int64_t row, std::int64_t col)
{
    return QStringLiteral("%1_%2").arg(row).arg(col);
}

} // namespace

TutorialViewModel::TutorialViewModel(GameCenterManager *gameCenterManager, QObject *parent)
    : QObject(parent)
    , m_board(new Board(boardRows, boardCols, GameType::tutorial, {}, this))
    , m_gameCenterManager(gameCenterManager)
{
    // The connection is made after this first layout, so only later layouts are relayed as
    // stepChanged.
    m_board->setupTutorial(TutorialStep::clonePiece);
    connect(m_board, &Board::tutorialStepChanged, this, &TutorialViewModel::stepChanged);
}

TutorialStep TutorialViewModel::step() const
{
    return m_board->tutorialStep().value_or(TutorialStep::clonePiece);
}

QVariantList TutorialViewModel::convertedPiecesList() const
{
    return toVariantList(m_convertedPieces);
}

QVariantList TutorialViewModel::previouslyConvertedPiecesList() const
{
    return toVariantList(m_previouslyConvertedPieces);
}

void TutorialViewModel::removeConvertedPiece(const ConvertedCell &entry)
{
    // removeOne drops only the first equal entry and returns false when none matched; nothing is
    // emitted then.
    if (m_convertedPieces.removeOne(entry))
        emit convertedPiecesChanged();
}

void TutorialViewModel::setSelectedCell(std::optional<Cell> cell)
{
    if (m_selectedCell == cell)
        return;
    m_selectedCell = cell;
    emit selectedCellChanged();
}

void TutorialViewModel::setCurrentlyPressedCell(std::optional<Cell> cell)
{
    if (m_currentlyPressedCell == cell)
        return;
    m_currentlyPressedCell = cell;
    emit currentlyPressedCellChanged();
}

void TutorialViewModel::setTaskDone(bool value)
{
    if (m_taskDone == value)
        return;
    m_taskDone = value;
    emit taskDoneChanged();
}

void TutorialViewModel::setInvalidMove(bool value)
{
    if (m_invalidMove == value)
        return;
    m_invalidMove = value;
    emit invalidMoveChanged();
}

void TutorialViewModel::setNavigateToGame(bool value)
{
    if (m_navigateToGame == value)
        return;
    m_navigateToGame = value;
    emit navigateToGameChanged();
}

void TutorialViewModel::setTutorialGuide(bool value)
{
    if (m_tutorialGuide == value)
        return;
    m_tutorialGuide = value;
    emit tutorialGuideChanged();
}

void TutorialViewModel::handleCellTap(int row, int col)
{
    const Cell tapped { row, col };
    if (m_selectedCell == tapped) {
        setSelectedCell(std::nullopt);
        return;
    }
    // With no selection only a player1 cell can be picked, and taps elsewhere are ignored. With a
    // selection, any other cell is taken as the move's target.
    if (!m_selectedCell) {
        if (m_board->cellAt(row, col) == CellState::player1)
            setSelectedCell(tapped);
        return;
    }
    // Read once, so the follow-up handles the same step the check ran in.
    const TutorialStep current = step();
    if (runStepCheck(current, *m_selectedCell, row, col))
        moveSucceeded(current);
    else
        moveFailed(current);
}

// Both convert steps use the same board check. The board publishes whatever the check changed and
// returns whether the step's task is met.
bool TutorialViewModel::runStepCheck(TutorialStep step, const Cell &from, int row, int col)
{
    switch (step) {
    case TutorialStep::clonePiece:
        return m_board->tutorialClone(from.row, from.col, row, col);
    case TutorialStep::teleportPiece:
        return m_board->tutorialTeleport(from.row, from.col, row, col);
    case TutorialStep::convertPiece:
    case TutorialStep::complextConvert:
        return m_board->tutorialConvert(from.row, from.col, row, col);
    }
    return false;
}

void TutorialViewModel::moveSucceeded(TutorialStep step)
{
    SoundManager::shared().playMove();
    const std::vector<Cell> &converted = m_board->convertedCells();
    // Once the task is done, later successful moves add no entries. Before that,
    // m_previouslyConvertedPieces doubles as the set of cells already added, so each cell enters
    // both lists once.
    if (!m_taskDone) {
        bool added = false;
        for (const Cell &cell : converted) {
            const ConvertedCell entry { cell.row, cell.col, CellState::player1 };
            if (m_previouslyConvertedPieces.contains(entry))
                continue;
            m_previouslyConvertedPieces.append(entry);
            m_convertedPieces.append(entry);
            added = true;
        }
        // One signal of each kind per move, not one per cell.
        if (added) {
            emit previouslyConvertedPiecesChanged();
            emit convertedPiecesChanged();
        }
    }
    // m_taskDone still holds its value from before this move, because setTaskDone runs below. In
    // convertPiece the cue plays only when the board lists exactly one converted cell on the first
    // success; two cells give none. In complextConvert any conversion plays it.
    const bool firstConversion = step == TutorialStep::convertPiece && converted.size() == 1 && !m_taskDone;
    if (firstConversion || (!converted.empty() && step == TutorialStep::complextConvert)) {
        SoundManager::shared().playConvert();
        HapticManager::shared().notification(HapticManager::Success);
    }
    // Only the last step reopens the guide on success.
    if (step == TutorialStep::complextConvert)
        setTutorialGuide(true);
    setTaskDone(true);
    setSelectedCell(std::nullopt);
    setInvalidMove(false);
}

void TutorialViewModel::moveFailed(TutorialStep step)
{
    SoundManager::shared().playMove();
    // In the last step a wrong move keeps the board as it is: there is no error haptic, no
    // invalidMove and no fresh layout.
    if (step == TutorialStep::complextConvert) {
        // Every cell converted so far in this step is announced once, however many moves it took.
        for (const Cell &cell : m_board->convertedCells()) {
            const QString key = announcementKey(cell.row, cell.col);
            if (m_uniqueCheckSet.contains(key))
                continue;
            announce({ cell.row, cell.col, CellState::player1 });
            m_uniqueCheckSet.insert(key);
        }
        setSelectedCell(std::nullopt);
        // Only the pending list is emptied after the delay; m_previouslyConvertedPieces keeps the
        // announced cells.
        Scheduler::shared().after(wrongMoveDelay, this, [this] {
            if (m_convertedPieces.isEmpty())
                return;
            m_convertedPieces.clear();
            emit convertedPiecesChanged();
        });
        return;
    }
    HapticManager::shared().notification(HapticManager::Error);
    setInvalidMove(true);
    // step is captured by value, so the layout after the delay is the step of the failed move.
    Scheduler::shared().after(wrongMoveDelay, this, [this, step] { restartStep(step); });
}

// Appends without checking for duplicates; the caller's m_uniqueCheckSet limits each cell to one
// announcement.
void TutorialViewModel::announce(const ConvertedCell &entry)
{
    m_convertedPieces.append(entry);
    m_previouslyConvertedPieces.append(entry);
    emit convertedPiecesChanged();
    emit previouslyConvertedPiecesChanged();
    SoundManager::shared().playConvert();
    HapticManager::shared().notification(HapticManager::Success);
}

bool TutorialViewModel::isCloneTarget(int row, int col) const
{
    return BoardInput::isCloneTarget(m_selectedCell, row, col);
}

bool TutorialViewModel::isJumpTarget(int row, int col) const
{
    return BoardInput::isJumpTarget(m_selectedCell, row, col);
}

double TutorialViewModel::cellSize(double width, double height) const
{
    return screenrules::cellSide(width, height, m_board->rows(), m_board->cols());
}

void TutorialViewModel::layOut(TutorialStep step)
{
    m_board->setupTutorial(step);
}

// taskDone and both conversion lists are left as they are, so only the board, the selection and
// invalidMove start over.
void TutorialViewModel::restartStep(TutorialStep step)
{
    setSelectedCell(std::nullopt);
    layOut(step);
    setInvalidMove(false);
}

void TutorialViewModel::showTeleportStep()
{
    layOut(TutorialStep::teleportPiece);
    setTaskDone(false);
    m_advancing = false;
}

void TutorialViewModel::showConvertStep()
{
    setTaskDone(false);
    layOut(TutorialStep::convertPiece);
    m_advancing = false;
}

void TutorialViewModel::showComplexConvertStep()
{
    setTaskDone(false);
    layOut(TutorialStep::complextConvert);
    // This empties the board's list, so the last step's handlers see only cells converted in it.
    // Emptying m_previouslyConvertedPieces lets those cells be added again. m_convertedPieces and
    // m_uniqueCheckSet are not cleared here.
    m_board->clearConvertedCells();
    if (!m_previouslyConvertedPieces.isEmpty()) {
        m_previouslyConvertedPieces.clear();
        emit previouslyConvertedPiecesChanged();
    }
    m_advancing = false;
}

bool TutorialViewModel::advanceStep()
{
    const TutorialStep from = step();
    // While m_advancing is set, a second call is refused, so two NEXT taps within nextStepDelay
    // (0.25 s) schedule one layout. The show*Step method run by the lambda clears the flag.
    if (m_advancing || from == TutorialStep::complextConvert)
        return false;
    m_advancing = true;
    // from is captured when scheduling, so the step laid out is the one after the step in which
    // NEXT was tapped.
    Scheduler::shared().after(nextStepDelay, this, [this, from] {
        switch (from) {
        case TutorialStep::clonePiece:
            showTeleportStep();
            break;
        case TutorialStep::teleportPiece:
            showConvertStep();
            break;
        case TutorialStep::convertPiece:
            showComplexConvertStep();
            break;
        case TutorialStep::complextConvert:
            break;
        }
    });
    return true;
}

void TutorialViewModel::layOutFirstStep()
{
    layOut(TutorialStep::clonePiece);
}
