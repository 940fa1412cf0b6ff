/*
 * Feeds coordinates on and off an 8 by 5 board, the 64-bit limits included, to every BoardState
 * call that takes a move or a cell. Off-grid input must be refused, must read as empty and must
 * leave the position unchanged. Further tests cover conversion around centres just off the grid,
 * calls made with states that are not a side, and the allowed grid sizes.
 */
#include "TextBoard.h"
#include "engine/BoardState.h"

#include <gtest/gtest.h>

#include <limits>

// Moves from an untrusted peer can name any coordinates; none of them may touch memory outside the
// board (these tests also run under AddressSanitizer and UndefinedBehaviorSanitizer).
namespace {

constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t tiny = std::numeric_limits<std::int64_t>::min();

TEST(OutsideTheGrid, MovesAreIgnoredAndReadsAnswerEmpty)
{
    // For this 8 by 5 board, -1 and 8 lie one row off, 7 is already off for columns, and the int64
    // limits test the extremes.
    const std::int64_t values[] = { tiny, -3, -1, 0, 1, 7, 8, 9, huge };
    BoardState board(8, 5, GameType::multiplayer, {});
    board.makeMove(0, 0, 1, 1, CellState::player1);
    const Position before = board.position();
    // Four shapes per pair: an off-grid source with an on-grid target, the reverse, both ends the
    // same, and a swapped pair with a huge column.
    for (std::int64_t a : values)
        for (std::int64_t b : values)
            for (const auto &[fr, fc, tr, tc] : { std::array { a, b, std::int64_t { 1 }, std::int64_t { 2 } },
                     std::array { std::int64_t { 0 }, std::int64_t { 0 }, a, b }, std::array { a, b, a, b },
                     std::array { b, a, a, huge } }) {
                const Position &p = board.position();
                // Pairs with both ends on the grid are skipped, since they could be legal moves.
                if (p.contains(fr, fc) && p.contains(tr, tc))
                    continue;
                EXPECT_TRUE(board.makeMove(fr, fc, tr, tc, CellState::player1).empty());
                EXPECT_FALSE(board.isValidMove(fr, fc, tr, tc, CellState::player1));
                EXPECT_FALSE(board.tutorialClone(fr, fc, tr, tc));
                EXPECT_FALSE(board.tutorialTeleport(fr, fc, tr, tc));
                EXPECT_FALSE(board.tutorialConvert(fr, fc, tr, tc));
                if (!p.contains(fr, fc)) {
                    EXPECT_FALSE(board.canMove(fr, fc, CellState::player1));
                    EXPECT_EQ(board.at(fr, fc), CellState::empty);
                    EXPECT_TRUE(board.movesFrom(fr, fc).empty());
                }
                // A centre more than one cell off the grid has no neighbour on it.
                if (!p.contains(fr, fc) && (fr < -1 || fr > 8 || fc < -1 || fc > 5)) {
                    // A centre such as (-1, 2) still touches row 0, which is why the condition
                    // leaves such centres out.
                    EXPECT_TRUE(board.convertAdjacent(fr, fc, CellState::player2).empty());
                }
                // ASSERT stops the sweep at the first change and prints the coordinates that
                // caused it.
                ASSERT_EQ(board.position(), before) << fr << "," << fc << " -> " << tr << "," << tc;
            }
    EXPECT_FALSE(board.gameOver());
}

TEST(OutsideTheGrid, ConversionAroundACellJustOffTheBoardReachesOnlyCellsInside)
{
    BoardState board(positionFromText({ "BB.", "B..", "..." }), GameType::ai);
    EXPECT_EQ(board.convertAdjacent(-1, -1, CellState::player1).size(), 1u); // only (0,0) is a neighbour
    EXPECT_EQ(board.at(0, 0), CellState::player1);
    EXPECT_EQ(board.convertAdjacent(1, -1, CellState::player1).size(), 1u); // (1,0); (0,0) is now red
    // Row -2 is two rows off the grid, so no cell of the board borders it.
    EXPECT_EQ(board.convertAdjacent(-2, 0, CellState::player1).size(), 0u);
}

TEST(NoSide, MovesForAStateThatIsNotASideChangeNothing)
{
    BoardState board(4, 3, GameType::ai, {});
    const Position before = board.position();
    // None of these four states is a side, so each is refused as the mover.
    for (CellState state : { CellState::empty, CellState::draw, CellState::initial, CellState::obstacle }) {
        EXPECT_TRUE(board.makeMove(0, 0, 1, 1, state).empty());
        EXPECT_FALSE(board.isValidMove(0, 0, 1, 1, state));
        EXPECT_FALSE(board.hasValidMoves(state));
    }
    EXPECT_EQ(board.position(), before);
}

TEST(Sizes, LargestAndImpossibleGrids)
{
    // An 8 by 8 grid is accepted, while 9 by 8 and a negative row count must throw
    // std::invalid_argument.
    BoardState full(8, 8, GameType::oneVone, {});
    EXPECT_EQ(full.pieceCounts(), (PieceCounts { 2, 2, 60 }));
    full.makeMove(7, 7, 6, 6, CellState::player1);
    EXPECT_EQ(full.at(6, 6), CellState::player1);
    EXPECT_THROW(BoardState(9, 8, GameType::ai, {}), std::invalid_argument);
    EXPECT_THROW(BoardState(-1, 3, GameType::ai, {}), std::invalid_argument);
    // On a 1 by 1 grid all four corners are (0,0).
    BoardState line(1, 1, GameType::ai, {});
    EXPECT_EQ(line.at(0, 0), CellState::player2); // corners coincide; the last placed wins
}

} // namespace
