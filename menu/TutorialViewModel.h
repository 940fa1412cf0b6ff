#pragma once

#include "model/Board.h"
#include "match/ConvertedCell.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class GameCenterManager;

// The tutorial's state and move logic: its own 7 by 5 board laid out step by step, the selection,
// the two conversion lists that drive the cells' animations, and the flags of the step's progress.
// A new model is made each time the tutorial opens, so it always starts at the first step.
//
// The delayed steps (the fresh layout after a wrong move, emptying the pending conversions, the
// next step after NEXT) run on the shared scheduler with this model as their context: they run
// while the tutorial is on screen and are dropped with the model when it goes.
class TutorialViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tutorial screen")
    Q_PROPERTY(Board *board READ board CONSTANT)
    // The board's step (a TutorialStep value).
    Q_PROPERTY(int step READ stepValue NOTIFY stepChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedCellChanged)
    Q_PROPERTY(int selectedCol READ selectedCol NOTIFY selectedCellChanged)
    Q_PROPERTY(int pressedRow READ pressedRow NOTIFY currentlyPressedCellChanged)
    Q_PROPERTY(int pressedCol READ pressedCol NOTIFY currentlyPressedCellChanged)
    // Entries are maps with "row", "col" and "byPlayer".
    Q_PROPERTY(QVariantList convertedPieces READ convertedPiecesList NOTIFY convertedPiecesChanged)
    Q_PROPERTY(QVariantList previouslyConvertedPieces READ previouslyConvertedPiecesList NOTIFY
            previouslyConvertedPiecesChanged)
    Q_PROPERTY(bool taskDone READ taskDone NOTIFY taskDoneChanged)
    Q_PROPERTY(bool invalidMove READ invalidMove NOTIFY invalidMoveChanged)
    Q_PROPERTY(bool navigateToGame READ navigateToGame NOTIFY navigateToGameChanged)
    Q_PROPERTY(bool tutorialGuide READ tutorialGuide WRITE setTutorialGuide NOTIFY tutorialGuideChanged)

public:
    static constexpr int boardRows = 7;
    static constexpr int boardCols = 5;
    // After a wrong move: the step laid out again, or (last step) the pending conversions emptied.
    static constexpr double wrongMoveDelay = 0.75;
    // After NEXT: the next step is laid out.
    static constexpr double nextStepDelay = 0.25;

    explicit TutorialViewModel(GameCenterManager *gameCenterManager, QObject *parent = nullptr);

    Board *board() const { return m_board; }
    TutorialStep step() const;
    int stepValue() const { return static_cast<int>(step()); }
    std::optional<Cell> selectedCell() const { return m_selectedCell; }
    int selectedRow() const { return m_selectedCell ? static_cast<int>(m_selectedCell->row) : -1; }
    int selectedCol() const { return m_selectedCell ? static_cast<int>(m_selectedCell->col) : -1; }
    std::optional<Cell> currentlyPressedCell() const { return m_currentlyPressedCell; }
    void setCurrentlyPressedCell(std::optional<Cell> cell);
    int pressedRow() const
    {
        return m_currentlyPressedCell ? static_cast<int>(m_currentlyPressedCell->row) : -1;
    }
    int pressedCol() const
    {
        return m_currentlyPressedCell ? static_cast<int>(m_currentlyPressedCell->col) : -1;
    }
    const QList<ConvertedCell> &convertedPieces() const { return m_convertedPieces; }
    const QList<ConvertedCell> &previouslyConvertedPieces() const { return m_previouslyConvertedPieces; }
    // A cell's conversion animation has ended: that one pending entry goes.
    void removeConvertedPiece(const ConvertedCell &entry);
    QVariantList convertedPiecesList() const;
    QVariantList previouslyConvertedPiecesList() const;
    bool taskDone() const { return m_taskDone; }
    bool invalidMove() const { return m_invalidMove; }
    bool navigateToGame() const { return m_navigateToGame; }
    void setNavigateToGame(bool value);
    bool tutorialGuide() const { return m_tutorialGuide; }
    void setTutorialGuide(bool value);
    // Keys ("row_col") of the cells already announced in the last step.
    const QSet<QString> &uniqueCheckSet() const { return m_uniqueCheckSet; }
    GameCenterManager *gameCenterManager() const { return m_gameCenterManager; }
    void setGameCenterManager(GameCenterManager *manager) { m_gameCenterManager = manager; }

    // The whole move logic of a tap on a board cell.
    Q_INVOKABLE void handleCellTap(int row, int col);
    // Highlights around the selection: the eight neighbours, and the twelve cells two steps away
    // other than the diagonal corners. False without a selection; they never decide a move.
    Q_INVOKABLE bool isCloneTarget(int row, int col) const;
    Q_INVOKABLE bool isJumpTarget(int row, int col) const;
    // Side of a square cell in an area of width × height, by the game screen's rule.
    Q_INVOKABLE double cellSize(double width, double height) const;

    void restartStep(TutorialStep step);
    void showTeleportStep();
    void showConvertStep();
    void showComplexConvertStep();
    // Lays out the step after the current one a moment later. Returns false, and schedules nothing,
    // while an earlier advance has not yet laid out its step, or in the last step.
    bool advanceStep();
    bool isAdvancing() const { return m_advancing; }
    // Lays out the first step again, leaving every other field as it is.
    void layOutFirstStep();

signals:
    void stepChanged();
    void selectedCellChanged();
    void currentlyPressedCellChanged();
    void convertedPiecesChanged();
    void previouslyConvertedPiecesChanged();
    void taskDoneChanged();
    void invalidMoveChanged();
    void navigateToGameChanged();
    void tutorialGuideChanged();

private:
    bool runStepCheck(TutorialStep step, const Cell &from, int row, int col);
    void moveSucceeded(TutorialStep step);
    void moveFailed(TutorialStep step);
    void announce(const ConvertedCell &entry);
    void setSelectedCell(std::optional<Cell> cell);
    void setTaskDone(bool value);
    void setInvalidMove(bool value);
    void layOut(TutorialStep step);

    Board *m_board;
    std::optional<Cell> m_selectedCell;
    QList<ConvertedCell> m_convertedPieces;
    QList<ConvertedCell> m_previouslyConvertedPieces;
    std::optional<Cell> m_currentlyPressedCell;
    bool m_taskDone = false;
    bool m_invalidMove = false;
    bool m_navigateToGame = false;
    bool m_tutorialGuide = true;
    QSet<QString> m_uniqueCheckSet;
    // Stored for the screen; the model itself never reads it.
    QPointer<GameCenterManager> m_gameCenterManager;
    bool m_advancing = false;
};
