#pragma once

#include "engine/BoardState.h"
#include "model/QmlEnums.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

// The observable board of a game or of the tutorial: a list model with one row per cell
// (index = row * cols + col; roles row, col, cellState) over the engine's BoardState, so a move
// refreshes only the delegates of the cells it changed.
//
// Every change is published: dataChanged for exactly the changed cells, piecesChanged when a count
// moves, convertedCellsChanged, gameOverChanged (only when the value changes), moveMade after a move
// (views animate from it), and a model reset with boardReset() for resetBoard and setupTutorial.
// The board never decides whose turn it is and plays any move it is given; callers test local moves
// with isValidMove first. Moves and conversions touching cells outside the grid change nothing.
class Board : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A board belongs to the screen that creates it")
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(int cols READ cols CONSTANT)
    Q_PROPERTY(int gameType READ gameTypeIdentity CONSTANT)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY gameOverChanged)
    Q_PROPERTY(QVariantList convertedCells READ convertedCellList NOTIFY convertedCellsChanged)
    Q_PROPERTY(int player1Count READ player1Count NOTIFY piecesChanged)
    Q_PROPERTY(int player2Count READ player2Count NOTIFY piecesChanged)
    Q_PROPERTY(int tutorialStep READ tutorialStepValue NOTIFY tutorialStepChanged)

public:
    enum Role {
        RowRole = Qt::UserRole + 1,
        ColRole,
        CellStateRole, // the raw value of the cell's CellState
    };
    Q_ENUM(Role)

    Board(int rows, int cols, GameType gameType, std::vector<Cell> obstacles, QObject *parent = nullptr);
    explicit Board(BoardState state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int rows() const { return m_state.rows(); }
    int cols() const { return m_state.cols(); }
    GameType gameType() const { return m_state.gameType(); }
    bool gameOver() const { return m_state.gameOver(); }
    const std::vector<Cell> &convertedCells() const { return m_state.convertedCells(); }
    const std::vector<Cell> &obstacles() const { return m_state.obstacles(); }
    std::optional<TutorialStep> tutorialStep() const { return m_state.tutorialStep(); }
    CellState cellAt(std::int64_t row, std::int64_t col) const { return m_state.at(row, col); }
    const BoardState &state() const { return m_state; }

    // A new, independent board with the same cells and game type (gameOver false, no tutorial step).
    std::unique_ptr<Board> copy(QObject *parent = nullptr) const;
    void resetBoard();
    bool isValidMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
        CellState player) const
    {
        return m_state.isValidMove(fromRow, fromCol, toRow, toCol, player);
    }
    // Plays a move without testing it; returns the converted cells in row-by-row order.
    std::vector<Cell> makeMove(
        std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol, CellState player);
    std::vector<Cell> convertAdjacent(std::int64_t row, std::int64_t col, CellState player);
    bool hasValidMoves(CellState player) const { return m_state.hasValidMoves(player); }
    bool canMove(std::int64_t row, std::int64_t col, CellState player) const
    {
        return m_state.canMove(row, col, player);
    }
    PieceCounts pieceCounts() const { return m_state.pieceCounts(); }

    void setupTutorial(TutorialStep step);
    bool tutorialClone(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);
    bool tutorialTeleport(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);
    bool tutorialConvert(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);
    // The tutorial clears its list when it starts the last step.
    Q_INVOKABLE void clearConvertedCells();

    // The computer's move for player2; none (with the console line) when it cannot move.
    std::optional<std::vector<Cell>> aiMove();
    std::vector<Move> allMoves(CellState player) const;
    std::vector<Move> movesFrom(std::int64_t row, std::int64_t col) const;
    // Makes the computer's choices repeatable (tests); boards start unpredictable.
    void setRandomSeed(quint64 seed) { m_state.setRandomSeed(seed); }

    // For QML: the player is a CellState value; anything else is no side and answers false.
    Q_INVOKABLE bool isValidMove(int fromRow, int fromCol, int toRow, int toCol, int player) const;
    Q_INVOKABLE bool canMove(int row, int col, int player) const;
    Q_INVOKABLE bool hasValidMoves(int player) const;
    Q_INVOKABLE int cellStateAt(int row, int col) const;
    // The empty targets around a cell, as a list of {row, col}.
    Q_INVOKABLE QVariantList targetsFrom(int row, int col) const;

    int player1Count() const { return pieceCounts().player1; }
    int player2Count() const { return pieceCounts().player2; }
    QVariantList convertedCellList() const;
    int gameTypeIdentity() const { return identity(gameType()); }
    int tutorialStepValue() const; // -1 without a step

    static QVariantList toVariantList(const std::vector<Cell> &cells);

signals:
    void gameOverChanged();
    void convertedCellsChanged();
    void piecesChanged();
    void tutorialStepChanged();
    // After a move is on the board; converted is a list of {row, col}.
    void moveMade(int fromRow, int fromCol, int toRow, int toCol, int player, bool isJump,
        const QVariantList &converted);
    // After resetBoard and setupTutorial (the model has been reset).
    void boardReset();

private:
    struct Snapshot
    {
        Position position;
        bool gameOver;
        std::size_t convertedCount;
        std::optional<TutorialStep> step;
    };
    Snapshot snapshot() const;
    void publishCells(const Snapshot &before);
    void publishFlags(const Snapshot &before);
    void publishReset(const Snapshot &before);
    using TutorialCheck = bool (BoardState::*)(std::int64_t, std::int64_t, std::int64_t, std::int64_t);
    bool playTutorialCheck(TutorialCheck check, const Move &move);
    std::vector<Cell> playAndPublish(
        const Move &move, CellState player, const ConvertedCells &converted, const Snapshot &before);

    BoardState m_state;
};
