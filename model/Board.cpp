/*
 * Wraps the engine's BoardState as a Qt list model and turns each change into signals by diffing
 * against a snapshot. Every mutating method takes a Snapshot, changes m_state, then calls a
 * publisher. publishCells covers changed cells, counts and the converted count; publishFlags
 * covers the tutorial step and gameOver; publishReset runs after a model reset. Moves go through
 * playAndPublish, which emits nothing when neither position nor gameOver changed. Tutorial moves
 * call a BoardState check through a member-function pointer and derive the turned cells from the
 * position diff.
 */
#include "model/Board.h"

#include "platform/Console.h"

#include <cstdlib>

namespace {

QVariantMap cellEntry(const Cell &cell)
{
    return { { QStringLiteral("row"), static_cast<int>(cell.row) },
        { QStringLiteral("col"), static_cast<int>(cell.col) } };
}

std::vector<Move> toVector(const MoveList &list)
{
    return { list.begin(), list.end() };
}

// More than one step on either axis: (2,2) to (4,3) is a jump, while (2,2) to (3,3) is not.
bool isJump(const Move &move)
{
    return std::abs(move.destination.row - move.source.row) > 1
        || std::abs(move.destination.col - move.source.col) > 1;
}

} // namespace

Board::Board(int rows, int cols, GameType gameType, std::vector<Cell> obstacles, QObject *parent)
    : Board(BoardState(rows, cols, gameType, std::move(obstacles)), parent)
{ }

Board::Board(BoardState state, QObject *parent)
    : QAbstractListModel(parent)
    , m_state(std::move(state))
{ }

int Board::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a 7 by 5 board gives 35 rows and a valid parent has none.
    return parent.isValid() ? 0 : rows() * cols();
}

QVariant Board::data(const QModelIndex &index, int role) const
{
    // The cols() test keeps the division below from dividing by zero.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || cols() == 0)
        return {};
    // On 5 columns, index 12 is row 2, col 2.
    const int row = index.row() / cols();
    const int col = index.row() % cols();
    switch (role) {
    case RowRole:
        return row;
    case ColRole:
        return col;
    case CellStateRole:
        return rawValue(m_state.at(row, col));
    default:
        return {};
    }
}

QHash<int, QByteArray> Board::roleNames() const
{
    return { { RowRole, "row" }, { ColRole, "col" }, { CellStateRole, "cellState" } };
}

std::unique_ptr<Board> Board::copy(QObject *parent) const
{
    return std::make_unique<Board>(m_state.copy(), parent);
}

Board::Snapshot Board::snapshot() const
{
    // Only the converted list's size is kept, so convertedCellsChanged follows a change in count.
    return { m_state.position(), m_state.gameOver(), m_state.convertedCells().size(),
        m_state.tutorialStep() };
}

void Board::publishCells(const Snapshot &before)
{
    // One dataChanged per run of neighbouring changed indices: exactly the changed cells.
    Bits changed = m_state.position().difference(before.position);
    // Example: changed bits 3, 4 and 5 give first 3 and length 3. That emits one dataChanged for
    // indices 3 to 5, then those bits are cleared and the loop ends.
    while (changed) {
        const int first = std::countr_zero(changed);
        const int length = std::countr_one(changed >> first);
        emit dataChanged(index(first), index(first + length - 1), { CellStateRole });
        // A run reaching the top of the mask (first + length of 64 or more) clears it at once,
        // without building a mask by shifting 1 by the full run length.
        changed = length + first >= 64 ? 0 : changed & ~(((Bits { 1 } << length) - 1) << first);
    }
    if (m_state.pieceCounts() != before.position.pieceCounts())
        emit piecesChanged();
    if (m_state.convertedCells().size() != before.convertedCount)
        emit convertedCellsChanged();
}

void Board::publishFlags(const Snapshot &before)
{
    if (m_state.tutorialStep() != before.step)
        emit tutorialStepChanged();
    if (m_state.gameOver() != before.gameOver)
        emit gameOverChanged();
}

void Board::publishReset(const Snapshot &before)
{
    // No dataChanged is needed here, because the model reset already refreshes every cell.
    if (m_state.pieceCounts() != before.position.pieceCounts())
        emit piecesChanged();
    publishFlags(before);
    emit boardReset();
}

std::vector<Cell> Board::playAndPublish(
    const Move &move, CellState player, const ConvertedCells &converted, const Snapshot &before)
{
    std::vector<Cell> cells(converted.begin(), converted.end());
    if (m_state.position() == before.position && m_state.gameOver() == before.gameOver)
        return cells; // an ignored move (a cell outside the grid)
    // Cells are refreshed before moveMade, and the step and gameOver signals follow it.
    publishCells(before);
    emit moveMade(static_cast<int>(move.source.row), static_cast<int>(move.source.col),
        static_cast<int>(move.destination.row), static_cast<int>(move.destination.col), rawValue(player),
        isJump(move), toVariantList(cells));
    publishFlags(before);
    return cells;
}

void Board::resetBoard()
{
    const Snapshot before = snapshot();
    // The snapshot is taken before the reset so publishReset can compare counts and flags with the
    // old state.
    beginResetModel();
    m_state.resetBoard();
    endResetModel();
    publishReset(before);
}

void Board::setupTutorial(TutorialStep step)
{
    const Snapshot before = snapshot();
    beginResetModel();
    m_state.setupTutorial(step);
    endResetModel();
    publishReset(before);
}

std::vector<Cell> Board::makeMove(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol, CellState player)
{
    const Snapshot before = snapshot();
    const ConvertedCells converted = m_state.makeMove(fromRow, fromCol, toRow, toCol, player);
    return playAndPublish({ { fromRow, fromCol }, { toRow, toCol } }, player, converted, before);
}

std::vector<Cell> Board::convertAdjacent(std::int64_t row, std::int64_t col, CellState player)
{
    const Snapshot before = snapshot();
    const ConvertedCells converted = m_state.convertAdjacent(row, col, player);
    // Emits only cell, count and converted-count signals: no moveMade and no step or gameOver
    // signal.
    publishCells(before);
    return { converted.begin(), converted.end() };
}

std::optional<std::vector<Cell>> Board::aiMove()
{
    const Snapshot before = snapshot();
    const auto turn = m_state.aiMove();
    // Without a move nothing on the board changes and no signal is emitted.
    if (!turn) {
        console::print(QStringLiteral("No valid move found for AI player."));
        return std::nullopt;
    }
    return playAndPublish(turn->move, CellState::player2, turn->converted, before);
}

std::vector<Move> Board::allMoves(CellState player) const
{
    return toVector(m_state.allMoves(player));
}

std::vector<Move> Board::movesFrom(std::int64_t row, std::int64_t col) const
{
    return toVector(m_state.movesFrom(row, col));
}

namespace {

// The cells a tutorial move turned from player two to player one, in row-by-row order.
ConvertedCells turnedCells(const Position &before, const Position &after, const Cell &target)
{
    ConvertedCells cells;
    // These are the cells that held player2 before and player1 after. Bit i maps back to row i /
    // cols, col i % cols, so on 5 columns bit 7 is row 1, col 2.
    Bits turned = before.bits(CellState::player2) & after.bits(CellState::player1);
    // The destination is left out when it lies in the grid; the contains test keeps index() from
    // being asked about a cell outside it.
    if (before.contains(target.row, target.col))
        turned &= ~Geometry::bit(before.geometry().index(target.row, target.col));
    forEachBit(turned, [&](int i) { cells.push({ i / before.cols(), i % before.cols() }); });
    return cells;
}

} // namespace

bool Board::playTutorialCheck(TutorialCheck check, const Move &move)
{
    const Snapshot before = snapshot();
    // The check runs through the member pointer on m_state and its result is returned. The move is
    // published as player1's whether the check passed or not, and silently if it left the board
    // unchanged.
    const bool done
        = (m_state.*check)(move.source.row, move.source.col, move.destination.row, move.destination.col);
    playAndPublish(
        move, CellState::player1, turnedCells(before.position, m_state.position(), move.destination), before);
    return done;
}

bool Board::tutorialClone(std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    return playTutorialCheck(&BoardState::tutorialClone, { { fromRow, fromCol }, { toRow, toCol } });
}

bool Board::tutorialTeleport(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    return playTutorialCheck(&BoardState::tutorialTeleport, { { fromRow, fromCol }, { toRow, toCol } });
}

bool Board::tutorialConvert(
    std::int64_t fromRow, std::int64_t fromCol, std::int64_t toRow, std::int64_t toCol)
{
    return playTutorialCheck(&BoardState::tutorialConvert, { { fromRow, fromCol }, { toRow, toCol } });
}

void Board::clearConvertedCells()
{
    // Emits only when there was something to clear.
    if (m_state.convertedCells().empty())
        return;
    m_state.clearConvertedCells();
    emit convertedCellsChanged();
}

bool Board::isValidMove(int fromRow, int fromCol, int toRow, int toCol, int player) const
{
    const auto side = cellStateFromRaw(player);
    return side && m_state.isValidMove(fromRow, fromCol, toRow, toCol, *side);
}

bool Board::canMove(int row, int col, int player) const
{
    const auto side = cellStateFromRaw(player);
    return side && m_state.canMove(row, col, *side);
}

bool Board::hasValidMoves(int player) const
{
    const auto side = cellStateFromRaw(player);
    return side && m_state.hasValidMoves(*side);
}

int Board::cellStateAt(int row, int col) const
{
    return rawValue(m_state.at(row, col));
}

QVariantList Board::targetsFrom(int row, int col) const
{
    // One entry per move from the cell, in the order BoardState yields them.
    QVariantList targets;
    for (const Move &move : m_state.movesFrom(row, col))
        targets.append(cellEntry(move.destination));
    return targets;
}

QVariantList Board::convertedCellList() const
{
    return toVariantList(m_state.convertedCells());
}

int Board::tutorialStepValue() const
{
    const auto step = m_state.tutorialStep();
    return step ? static_cast<int>(*step) : -1;
}

QVariantList Board::toVariantList(const std::vector<Cell> &cells)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(cells.size()));
    for (const Cell &cell : cells)
        list.append(cellEntry(cell));
    return list;
}
