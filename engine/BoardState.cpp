/*
 * Wraps one bitboard position with the rule state around it and routes every move through
 * makeMove, which recomputes gameOver when the position accepts the move. The grid constructor
 * lays out the start position via resetBoard. The Position constructor and fromCells keep the
 * cells as given and rebuild the obstacle list from the obstacle mask. aiMove plays a player2 move
 * chosen with the board's own random engine.
 */
#include "engine/BoardState.h"

#include <algorithm>

namespace {

RandomEngine unpredictableEngine()
{
    std::random_device device;
    std::seed_seq seed { device(), device(), device(), device() };
    return RandomEngine(seed);
}

std::vector<Cell> insideOnly(const Position &position, std::vector<Cell> cells)
{
    // Outside cells are dropped so that obstacles() matches what resetBoard can actually place.
    std::erase_if(cells, [&](const Cell &c) { return !position.contains(c.row, c.col); });
    return cells;
}

} // namespace

// Filtering the obstacles needs m_position declared before m_obstacles, so the grid size is
// already set when the list is filtered.
BoardState::BoardState(int rows, int cols, GameType gameType, std::vector<Cell> obstacles)
    : m_position(rows, cols)
    , m_obstacles(insideOnly(m_position, std::move(obstacles)))
    , m_gameType(gameType)
    , m_random(unpredictableEngine())
{
    resetBoard();
}

BoardState::BoardState(Position position, GameType gameType)
    : m_position(position)
    , m_gameType(gameType)
    , m_random(unpredictableEngine())
{
    forEachBit(m_position.bits(CellState::obstacle), [&](int i) {
        m_obstacles.push_back({ i / m_position.cols(), i % m_position.cols() });
    });
}

BoardState BoardState::fromCells(const std::vector<std::vector<CellState>> &cells, GameType gameType)
{
    const int rows = static_cast<int>(cells.size());
    // The width comes from row 0; shorter rows leave their trailing cells empty and longer rows
    // are cut.
    const int cols = rows == 0 ? 0 : static_cast<int>(cells.front().size());
    Position position(rows, cols);
    for (int row = 0; row < rows; ++row) {
        const auto &line = cells[static_cast<std::size_t>(row)];
        for (int col = 0; col < cols && col < static_cast<int>(line.size()); ++col)
            position.set(row, col, line[static_cast<std::size_t>(col)]);
    }
    return BoardState(position, gameType);
}

BoardState BoardState::copy() const
{
    // The random engine is reseeded from random_device, not copied.
    return BoardState(m_position, m_gameType);
}

void BoardState::resetBoard()
{
    const int last = m_position.rows() - 1;
    const int right = m_position.cols() - 1;
    m_position.clear();
    // On a 1x3 board the later player2 sets overwrite both corners, which leaves no player1 piece.
    m_position.set(0, 0, CellState::player1);
    m_position.set(last, right, CellState::player1);
    m_position.set(0, right, CellState::player2);
    m_position.set(last, 0, CellState::player2);
    // After the pieces, so an obstacle on a corner wins.
    for (const Cell &cell : m_obstacles)
        m_position.set(cell.row, cell.col, CellState::obstacle);
}

ConvertedCells BoardState::makeMove(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol, CellState player)
{
    ConvertedCells converted;
    // A rejected move leaves gameOver unchanged and returns an empty list.
    if (m_position.makeMove(fromRow, fromCol, toRow, toCol, player, &converted))
        m_gameOver = m_position.isOver();
    return converted;
}

std::optional<BoardState::ComputerTurn> BoardState::aiMove()
{
    const auto move = chooseComputerMove(m_position, CellState::player2, m_random);
    if (!move)
        return std::nullopt;
    const auto &[from, to] = *move;
    return ComputerTurn { *move, makeMove(from.row, from.col, to.row, to.col, CellState::player2) };
}
