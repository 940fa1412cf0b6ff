#pragma once

#include "engine/Computer.h"
#include "engine/Position.h"
#include "engine/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// A whole game board without Qt: the position plus the end-of-game flag, the tutorial's converted-cell
// list, the obstacle list, the game type and the tutorial step. Board (the observable board) wraps one.
//
// Coordinates outside the grid are safe everywhere: tests answer false, moves and conversions ignore
// cells outside the grid (a move with either end outside changes nothing and leaves gameOver alone).
class BoardState
{
public:
    // A new game: start position with player1 on the top-left and bottom-right corners, player2 on the
    // other two, then the obstacles (cells outside the grid are dropped from the list). Throws
    // std::invalid_argument for more than 64 cells.
    BoardState(int rows, int cols, GameType gameType, std::vector<Cell> obstacles);
    // A board holding the given grid (rows of equal length; size from row 0), obstacles found in it.
    static BoardState fromCells(const std::vector<std::vector<CellState>> &cells, GameType gameType);
    BoardState(Position position, GameType gameType);

    // A fresh board with the same cells and game type; nothing else carries over.
    BoardState copy() const;
    // Lays out the start position again; gameOver keeps its value until the next move.
    void resetBoard();

    bool isValidMove(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol,
        CellState player) const
    {
        return m_position.isValidMove(fromRow, fromCol, toRow, toCol, player);
    }
    // Applies a move without testing it, then recomputes gameOver. Returns the converted cells.
    ConvertedCells makeMove(
        std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol, CellState player);
    ConvertedCells convertAdjacent(std::int64_t row, std::int64_t col, CellState player)
    {
        return m_position.convertAdjacent(row, col, player);
    }
    bool hasValidMoves(CellState player) const { return m_position.hasValidMoves(player); }
    bool canMove(std::int64_t row, std::int64_t col, CellState player) const
    {
        return m_position.canMove(row, col, player);
    }
    PieceCounts pieceCounts() const { return m_position.pieceCounts(); }
    MoveList allMoves(CellState player) const { return m_position.allMoves(player); }
    MoveList movesFrom(std::int64_t row, std::int64_t col) const { return m_position.movesFrom(row, col); }

    // The computer's turn for player2: plays one of the best moves and returns it with its conversions;
    // none (and nothing changes) when player2 cannot move.
    struct ComputerTurn
    {
        Move move;
        ConvertedCells converted;
    };
    std::optional<ComputerTurn> aiMove();
    // Production seeds from std::random_device; tests fix the seed.
    void setRandomSeed(std::uint64_t seed) { m_random.seed(seed); }

    // The tutorial: lays out a step's position, and the checks that play the player's move.
    void setupTutorial(TutorialStep step);
    bool tutorialClone(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);
    bool tutorialTeleport(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);
    bool tutorialConvert(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol);

    const Position &position() const { return m_position; }
    CellState at(std::int64_t row, std::int64_t col) const { return m_position.at(row, col); }
    int rows() const { return m_position.rows(); }
    int cols() const { return m_position.cols(); }
    bool gameOver() const { return m_gameOver; }
    const std::vector<Cell> &convertedCells() const { return m_convertedCells; }
    void clearConvertedCells() { m_convertedCells.clear(); }
    const std::vector<Cell> &obstacles() const { return m_obstacles; }
    GameType gameType() const { return m_gameType; }
    std::optional<TutorialStep> tutorialStep() const { return m_tutorialStep; }

private:
    Position m_position;
    bool m_gameOver = false;
    std::vector<Cell> m_convertedCells;
    std::vector<Cell> m_obstacles;
    GameType m_gameType;
    std::optional<TutorialStep> m_tutorialStep;
    RandomEngine m_random;
};
