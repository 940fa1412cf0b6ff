/*
 * Checks playRemoteMove, which applies a CodableMove from a peer to a BoardState only when it lies
 * on the grid and obeys the rules. Otherwise the board is left unchanged and a reason is written
 * to the optional problem string. The parametrized cases sort moves into played, refused by the
 * rules, or refused for leaving the board, 64-bit extremes included. A second test checks that the
 * converted cells come back row by row.
 */
#include "engine/RemoteMove.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Coordinates are 64-bit, so the limits of std::int64_t serve as the farthest off-grid values.
constexpr auto huge = std::numeric_limits<std::int64_t>::max();
constexpr auto tiny = std::numeric_limits<std::int64_t>::min();
constexpr auto P1 = CellState::player1;
constexpr auto P2 = CellState::player2;

// The online board: 8 rows by 5 columns, player one at (0, 0) and (7, 4), player two at (0, 4) and (7, 0).
BoardState onlineBoard()
{
    return BoardState(8, 5, GameType::multiplayer, {});
}

// The two kinds of refusal are told apart only by the wording of the problem text.
enum class Verdict { played, notAllowed, leavesTheBoard };

struct Case
{
    const char *name;
    CodableMove move;
    CellState player;
    Verdict verdict;
};

class RemoteMove : public testing::TestWithParam<Case>
{
};

TEST_P(RemoteMove, PlaysOnlyMovesInsideTheGridThatTheRulesAllow)
{
    const Case &c = GetParam();
    BoardState board = onlineBoard();
    const Position before = board.position();
    std::string problem;
    const auto converted = playRemoteMove(board, c.move, c.player, &problem);

    // Streaming problem makes a failing case show the reason that was given.
    EXPECT_EQ(converted.has_value(), c.verdict == Verdict::played) << problem;
    if (c.verdict == Verdict::played) {
        EXPECT_TRUE(problem.empty());
        // Whether the move is a clone or a jump, the mover's piece must end on the destination.
        EXPECT_EQ(board.at(c.move.destination.row, c.move.destination.col), c.player);
        return;
    }
    // A refused move must leave every cell as it was.
    EXPECT_EQ(board.position(), before);
    // Only a substring is matched, so the message may carry more detail around it.
    const char *expected = c.verdict == Verdict::leavesTheBoard ? "leaves the board" : "is not allowed";
    EXPECT_NE(problem.find(expected), std::string::npos) << problem;
}

// The tooFar and diagonalCornerJump cases show that a move reaches at most two cells along each
// axis, but not two along both; the off-grid cases must hold for any 64-bit value.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteMove,
    testing::Values(Case { "clone", { { 0, 0 }, { 1, 1 } }, P1, Verdict::played },
        Case { "jump", { { 7, 4 }, { 5, 3 } }, P1, Verdict::played },
        Case { "cloneOfPlayerTwo", { { 0, 4 }, { 1, 4 } }, P2, Verdict::played },
        Case { "pieceOfTheOtherSide", { { 0, 4 }, { 1, 3 } }, P1, Verdict::notAllowed },
        Case { "emptySource", { { 3, 3 }, { 3, 2 } }, P1, Verdict::notAllowed },
        Case { "tooFar", { { 0, 0 }, { 3, 3 } }, P1, Verdict::notAllowed },
        Case { "diagonalCornerJump", { { 0, 0 }, { 2, 2 } }, P1, Verdict::notAllowed },
        Case { "ontoItself", { { 0, 4 }, { 0, 4 } }, P2, Verdict::notAllowed },
        Case { "noSide", { { 0, 0 }, { 1, 1 } }, CellState::initial, Verdict::notAllowed },
        Case { "rowAbove", { { -1, 0 }, { 0, 0 } }, P1, Verdict::leavesTheBoard },
        Case { "rowBelow", { { 7, 4 }, { 8, 4 } }, P1, Verdict::leavesTheBoard },
        Case { "colRight", { { 0, 4 }, { 0, 5 } }, P2, Verdict::leavesTheBoard },
        Case { "colLeft", { { 0, 0 }, { 0, -1 } }, P1, Verdict::leavesTheBoard },
        Case { "extremes", { { tiny, tiny }, { huge, huge } }, P1, Verdict::leavesTheBoard },
        Case { "wrapsIntoTheGridWhenMultiplied", { { 0, 0 }, { 1, huge } }, P1, Verdict::leavesTheBoard }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RemoteMove, ReturnsTheConvertedCellsInTheBoardsOrder)
{
    // Player two's pieces around (1, 1), listed out of order; player one clones onto (1, 1).
    std::vector<std::vector<CellState>> cells(8, std::vector<CellState>(5, CellState::empty));
    cells[0][0] = P1;
    cells[2][1] = cells[0][2] = cells[1][2] = P2;
    cells[3][3] = P2; // out of reach
    // fromCells takes the grid as given, with no corner pieces added.
    BoardState board = BoardState::fromCells(cells, GameType::multiplayer);

    const auto converted = playRemoteMove(board, { { 0, 0 }, { 1, 1 } }, P1);
    ASSERT_TRUE(converted);
    // Row order puts (0,2) before (1,2) before (2,1), whatever order the pieces were placed in.
    EXPECT_EQ(*converted, (std::vector<Cell> { { 0, 2 }, { 1, 2 }, { 2, 1 } }));
    // Player one's 1 piece plus the clone and 3 conversions makes 5; player two keeps only (3,3);
    // the other 34 of 40 cells hold no piece.
    EXPECT_EQ(board.pieceCounts(), (PieceCounts { 5, 1, 34 }));
    EXPECT_EQ(board.at(3, 3), P2);
}

} // namespace
