/*
 * Checks the rules on BoardState and Position: start layout, which moves are legal, what makeMove
 * changes, when the game ends, reset, copies and the legal-move search. Boards are built either
 * from a size and an obstacle list, which gives the corners their starting pieces, or from text
 * rows through positionFromText. Parametrized suites pair moves with their expected validity and
 * short positions with the expected end flag.
 */
#include "TextBoard.h"
#include "engine/BoardState.h"
#include "engine/Levels.h"

#include <gtest/gtest.h>

namespace {

// Copies a ConvertedCells range into a vector so it compares and prints in gtest.
std::vector<Cell> list(const ConvertedCells &cells)
{
    return { cells.begin(), cells.end() };
}

TEST(StartPosition, CornersBelongToTheSidesAndObstaclesComeLast)
{
    BoardState board(8, 5, GameType::ai, {});
    EXPECT_EQ(textOf(board.position()),
        (std::vector<std::string> {
            "R...B", ".....", ".....", ".....", ".....", ".....", ".....", "B...R" }));
    // The third count covers every cell that holds no piece: 40 cells minus 4 pieces.
    EXPECT_EQ(board.pieceCounts(), (PieceCounts { 2, 2, 36 }));
    EXPECT_FALSE(board.gameOver());

    BoardState level5(
        7, 5, GameType::ai, { obstacles(GameLevel::level1_5).begin(), obstacles(GameLevel::level1_5).end() });
    // On 7 by 5 (35 cells), level1_5's two obstacles fall in the third count as well: 35 - 4 = 31.
    EXPECT_EQ(level5.pieceCounts(), (PieceCounts { 2, 2, 31 }));
    EXPECT_EQ(level5.at(1, 2), CellState::obstacle);

    // An obstacle listed on a corner replaces that corner's piece; cells outside the grid are dropped.
    BoardState cornered(4, 3, GameType::ai, { { 0, 0 }, { 9, 9 }, { -1, 0 } });
    EXPECT_EQ(cornered.at(0, 0), CellState::obstacle);
    EXPECT_EQ(cornered.obstacles(), (std::vector<Cell> { { 0, 0 } }));
    // On 4 by 3 (12 cells), the obstacle on (0,0) costs player one a piece, giving 1 + 2 + 9.
    EXPECT_EQ(cornered.pieceCounts(), (PieceCounts { 1, 2, 9 }));
}

struct MoveTestCase
{
    Cell from;
    Cell to;
    CellState player;
    bool valid;
};

class MoveTest : public testing::TestWithParam<MoveTestCase>
{
};

TEST_P(MoveTest, AnswersAsTheRulesSay)
{
    // Player one at (0,0), an obstacle at (1,0), player two at (0,1) and (3,3).
    const Position position
        = positionFromText({ "RB...", "#....", ".....", "...B.", ".....", ".....", ".....", "....R" });
    const auto &c = GetParam();
    // Only Position is needed here; validity is decided without a BoardState.
    EXPECT_EQ(position.isValidMove(c.from.row, c.from.col, c.to.row, c.to.col, c.player), c.valid);
}

const CellState red = CellState::player1;
const CellState blue = CellState::player2;

// Reach is at most two rows and two columns, but not both two, so (0,0) to (2,2) and (7,4) to
// (5,2) are refused while (7,4) to (5,3) is allowed.
INSTANTIATE_TEST_SUITE_P(Distances, MoveTest,
    testing::Values(MoveTestCase { { 0, 0 }, { 1, 1 }, red, true },
        MoveTestCase { { 0, 0 }, { 0, 2 }, red, true }, MoveTestCase { { 0, 0 }, { 2, 1 }, red, true },
        MoveTestCase { { 0, 0 }, { 1, 2 }, red, true }, MoveTestCase { { 0, 0 }, { 2, 0 }, red, true },
        MoveTestCase { { 0, 0 }, { 2, 2 }, red, false }, MoveTestCase { { 0, 0 }, { 0, 3 }, red, false },
        MoveTestCase { { 0, 0 }, { 3, 0 }, red, false }, MoveTestCase { { 7, 4 }, { 5, 3 }, red, true },
        MoveTestCase { { 7, 4 }, { 5, 2 }, red, false },
        // Outside the grid, wrong owner, occupied or blocked target, no movement at all.
        MoveTestCase { { 0, 0 }, { -1, 0 }, red, false }, MoveTestCase { { 0, 0 }, { 0, -1 }, red, false },
        MoveTestCase { { 7, 4 }, { 8, 4 }, red, false }, MoveTestCase { { 7, 4 }, { 7, 5 }, red, false },
        MoveTestCase { { 0, 1 }, { 1, 1 }, red, false }, MoveTestCase { { 0, 1 }, { 1, 1 }, blue, true },
        MoveTestCase { { 0, 0 }, { 1, 0 }, red, false }, MoveTestCase { { 0, 0 }, { 0, 1 }, red, false },
        MoveTestCase { { 0, 0 }, { 0, 0 }, red, false },
        MoveTestCase { { 1, 0 }, { 2, 0 }, CellState::obstacle, false },
        MoveTestCase { { 2, 2 }, { 2, 3 }, CellState::empty, false }));

TEST(MakeMove, CloneKeepsTheSourceAndJumpEmptiesIt)
{
    BoardState board(8, 5, GameType::ai, {});
    // No blue piece borders (1,1), so the clone converts nothing and returns an empty list.
    EXPECT_TRUE(board.makeMove(0, 0, 1, 1, CellState::player1).empty());
    EXPECT_EQ(board.at(0, 0), CellState::player1);
    EXPECT_EQ(board.at(1, 1), CellState::player1);
    board.makeMove(7, 4, 5, 3, CellState::player1);
    EXPECT_EQ(board.at(7, 4), CellState::empty);
    EXPECT_EQ(board.at(5, 3), CellState::player1);
    // The clone added a piece and the jump only moved one: 3 for player one, 2 for player two, 35
    // of 40 cells left.
    EXPECT_EQ(board.pieceCounts(), (PieceCounts { 3, 2, 35 }));
}

TEST(MakeMove, ConvertsOpposingNeighboursRowByRowAndNothingFurther)
{
    Position position = positionFromText({ "B.B.B", ".B...", "..RB.", "B..B.", "R...." });
    BoardState game(position, GameType::oneVone);
    // Landing on (1,2): neighbours (0,2), (1,1), (2,3) are blue; (0,4), (3,3) are two cells away.
    const auto converted = list(game.makeMove(2, 2, 1, 2, CellState::player1));
    EXPECT_EQ(converted, (std::vector<Cell> { { 0, 2 }, { 1, 1 }, { 2, 3 } }));
    EXPECT_EQ(
        textOf(game.position()), (std::vector<std::string> { "B.R.B", ".RR..", "..RR.", "B..B.", "R...." }));
    // Blue keeps pieces at (0,0), (0,4), (3,0) and (3,3), so the game goes on.
    EXPECT_FALSE(game.gameOver());
}

struct EndCase
{
    const char *name;
    std::vector<std::string> before;
    Move move;
    CellState player;
    bool over;
};

class EndTest : public testing::TestWithParam<EndCase>
{
};

TEST_P(EndTest, GameOverFollowsTheLastMove)
{
    const auto &c = GetParam();
    BoardState board(positionFromText(c.before), GameType::ai);
    board.makeMove(
        c.move.source.row, c.move.source.col, c.move.destination.row, c.move.destination.col, c.player);
    EXPECT_EQ(board.gameOver(), c.over) << c.name;
}

// The cases end the game when the opponent of the mover has no piece or no legal move left, or
// when no empty cell remains; a single diagonal clone is enough to keep it going.
INSTANTIATE_TEST_SUITE_P(Cases, EndTest,
    testing::Values(
        EndCase { "ordinary move", { "R...", "....", "....", "...B" }, { { 0, 0 }, { 1, 1 } }, red, false },
        EndCase {
            "last opposing piece converted", { "R..", "...", "..B" }, { { 0, 0 }, { 1, 1 } }, red, true },
        EndCase {
            "blue walled in by obstacles", { "B##.", "###.", "##.R" }, { { 2, 3 }, { 1, 3 } }, red, true },
        EndCase { "red walled in by obstacles", { "R##", "###", "##.", "..B" }, { { 3, 2 }, { 2, 2 } }, blue,
            true },
        // Diagonal clones are moves too: blue's only way out is (1,1).
        EndCase { "only a diagonal clone left", { "B##.", "#.#.", "##..", "...R" }, { { 3, 3 }, { 3, 2 } },
            red, false },
        EndCase { "board full", { "RRB", "RR.", "BBB" }, { { 1, 1 }, { 1, 2 } }, red, true }),
    [](const auto &info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character becomes an underscore.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(ResetBoard, RestoresTheStartButKeepsGameOverUntilTheNextMove)
{
    BoardState board(4, 3, GameType::ai, {});
    board.makeMove(0, 0, 0, 1, CellState::player1);
    // makeMove does not enforce turns, so player one moves twice; the clones convert blue's (0,2)
    // and (3,0), leaving blue with no pieces.
    board.makeMove(3, 2, 2, 1, CellState::player1);
    ASSERT_TRUE(board.gameOver());
    board.resetBoard();
    EXPECT_EQ(board.position(), BoardState(4, 3, GameType::ai, {}).position());
    // resetBoard restores the cells but not the end flag; only the next makeMove recomputes it.
    EXPECT_TRUE(board.gameOver());
    board.makeMove(0, 0, 1, 0, CellState::player1);
    EXPECT_FALSE(board.gameOver());
}

TEST(Copy, IsIndependentAndFindsObstaclesInTheCells)
{
    BoardState board(8, 5, GameType::ai, { { 5, 3 }, { 2, 1 } });
    board.makeMove(0, 0, 1, 1, CellState::player1);
    board.setupTutorial(TutorialStep::clonePiece);
    board.resetBoard();
    BoardState copy = board.copy();
    EXPECT_EQ(copy.position(), board.position());
    EXPECT_EQ(copy.obstacles(), (std::vector<Cell> { { 2, 1 }, { 5, 3 } })); // row by row, not list order
    EXPECT_FALSE(copy.tutorialStep());
    EXPECT_EQ(copy.gameType(), GameType::ai);
    // The original's (1,0) stays empty, so the copy shares no cells with it.
    copy.makeMove(0, 0, 1, 0, CellState::player1);
    EXPECT_EQ(board.at(1, 0), CellState::empty);

    // An empty cell grid gives a board of zero rows with every count at zero.
    BoardState empty = BoardState::fromCells({}, GameType::oneVone);
    EXPECT_EQ(empty.rows(), 0);
    EXPECT_EQ(empty.pieceCounts(), (PieceCounts { 0, 0, 0 }));
}

TEST(LegalMoveSearch, CanMoveAndHasValidMoves)
{
    const Position position = positionFromText({ "R#B", "###", "B#." });
    EXPECT_FALSE(position.canMove(0, 0, CellState::player1)); // every target blocked or taken
    EXPECT_FALSE(position.hasValidMoves(CellState::player1));
    // Blue at (0,2) can still jump two rows to the empty (2,2).
    EXPECT_TRUE(position.canMove(0, 2, CellState::player2));
    EXPECT_FALSE(position.canMove(0, 2, CellState::player1)); // not player one's piece
    EXPECT_TRUE(position.hasValidMoves(CellState::player2));
    // (1,1) holds an obstacle, not one of player two's pieces.
    EXPECT_FALSE(position.canMove(1, 1, CellState::player2));
}

} // namespace
