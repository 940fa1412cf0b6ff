#pragma once

#include "engine/Types.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Board;
class GameCenterManager;

// The local player's touches on the board: selecting an own piece, the marks of where it can go,
// and playing a legal move with its conversion feedback. The finished move goes to the game loop.
class BoardInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCol READ selectedCol NOTIFY selectionChanged)
    Q_PROPERTY(int pressedRow READ pressedRow NOTIFY pressedChanged)
    Q_PROPERTY(int pressedCol READ pressedCol NOTIFY pressedChanged)

public:
    explicit BoardInput(QObject *parent = nullptr);

    void setBoard(Board *board);
    void setGameCenterManager(GameCenterManager *manager);
    void setGameType(GameType gameType) { m_gameType = gameType; }
    // Whether the game is in play; out of play the board takes no touches at all.
    void setInPlay(bool inPlay);
    void setOnMoveCompleted(std::function<void(const Move &)> action)
    {
        m_onMoveCompleted = std::move(action);
    }

    std::optional<Cell> selectedCell() const { return m_selected; }
    void setSelectedCell(std::optional<Cell> cell);
    int selectedRow() const { return m_selected ? static_cast<int>(m_selected->row) : -1; }
    int selectedCol() const { return m_selected ? static_cast<int>(m_selected->col) : -1; }
    int pressedRow() const { return m_pressed ? static_cast<int>(m_pressed->row) : -1; }
    int pressedCol() const { return m_pressed ? static_cast<int>(m_pressed->col) : -1; }

    // The eight neighbours of the selection, and the twelve cells two steps away other than the
    // diagonal corners. Neither looks at the cell's content.
    static bool isCloneTarget(std::optional<Cell> selection, std::int64_t row, std::int64_t col);
    static bool isJumpTarget(std::optional<Cell> selection, std::int64_t row, std::int64_t col);
    Q_INVOKABLE bool isCloneTarget(int row, int col) const { return isCloneTarget(m_selected, row, col); }
    Q_INVOKABLE bool isJumpTarget(int row, int col) const { return isJumpTarget(m_selected, row, col); }

    // A finger goes down on a cell (true) or leaves it (false); leaving counts as the tap.
    Q_INVOKABLE void handleCellPress(bool isPressing, int row, int col);
    void handleCellTap(std::int64_t row, std::int64_t col);

signals:
    void selectionChanged();
    void pressedChanged();

private:
    CellState currentPlayer() const;
    void playMove(const Cell &from, std::int64_t row, std::int64_t col);

    QPointer<Board> m_board;
    QPointer<GameCenterManager> m_manager;
    GameType m_gameType = GameType::ai;
    bool m_inPlay = false;
    std::optional<Cell> m_selected;
    std::optional<Cell> m_pressed;
    std::function<void(const Move &)> m_onMoveCompleted;
};
