/*
 * Checks the tutorial mode of BoardState: setupTutorial lays out a fixed position for each step on
 * a 7 by 5 board. tutorialClone, tutorialTeleport and tutorialConvert each try a move and return
 * whether it met the step's goal. The fixture gives every test a fresh tutorial board.
 * convertedCells adds up over a step; the last test clears it with clearConvertedCells before
 * setting the step up again.
 */
#include "TextBoard.h"
#include "engine/BoardState.h"

#include <gtest/gtest.h>

namespace {

class Tutorial : public testing::Test
{
protected:
    BoardState board { 7, 5, GameType::tutorial, {} };
    std::vector<std::string> text() const { return textOf(board.position()); }
};

TEST_F(Tutorial, LayoutsOfTheFourSteps)
{
    board.setupTutorial(TutorialStep::clonePiece);
    // The first step holds only one red piece at (3,2): 1 + 0 + 34 makes all 35 cells.
    EXPECT_EQ(board.pieceCounts(), (PieceCounts { 1, 0, 34 }));
    EXPECT_EQ(board.at(3, 2), CellState::player1);
    EXPECT_EQ(board.tutorialStep(), TutorialStep::clonePiece);

    board.setupTutorial(TutorialStep::convertPiece);
    EXPECT_EQ(
        text(), (std::vector<std::string> { ".....", ".....", ".....", "..R..", ".....", "..B..", "....." }));

    board.setupTutorial(TutorialStep::complextConvert);
    EXPECT_EQ(
        text(), (std::vector<std::string> { "#BBB#", "#B.B#", "...B.", ".R#..", ".....", "#...#", "#...#" }));
    // (3,2) comes first, so this list is not in row order, unlike the obstacles a copy reports.
    EXPECT_EQ(board.obstacles(),
        (std::vector<Cell> {
            { 3, 2 }, { 0, 0 }, { 1, 0 }, { 5, 0 }, { 6, 0 }, { 0, 4 }, { 1, 4 }, { 5, 4 }, { 6, 4 } }));

    // The board's own obstacles are not applied by the first steps.
    BoardState blocked(7, 5, GameType::tutorial, { { 2, 2 } });
    blocked.setupTutorial(TutorialStep::teleportPiece);
    EXPECT_EQ(blocked.pieceCounts(), (PieceCounts { 1, 0, 34 }));
    // The board's own obstacle at (2,2) is absent after the teleport setup, so all 35 cells are
    // counted.
    EXPECT_EQ(blocked.at(2, 2), CellState::empty);
}

TEST_F(Tutorial, CloneCheck)
{
    board.setupTutorial(TutorialStep::clonePiece);
    // (1,2) is two rows away, so it is not a clone, and the count check shows nothing was placed.
    EXPECT_FALSE(board.tutorialClone(3, 2, 1, 2));
    EXPECT_FALSE(board.tutorialClone(3, 2, 3, 2)); // onto itself
    EXPECT_EQ(board.pieceCounts().player1, 1);
    // A diagonal neighbour is a clone, and the source keeps its piece.
    EXPECT_TRUE(board.tutorialClone(3, 2, 2, 1));
    EXPECT_EQ(board.at(3, 2), CellState::player1);
    EXPECT_EQ(board.at(2, 1), CellState::player1);
}

struct TeleportCase
{
    Cell to;
    bool accepted;
};

class TeleportCheck : public Tutorial, public testing::WithParamInterface<TeleportCase>
{
};

TEST_P(TeleportCheck, OnlyLegalJumpsMoveThePiece)
{
    board.setupTutorial(TutorialStep::teleportPiece);
    const auto &c = GetParam();
    EXPECT_EQ(board.tutorialTeleport(3, 2, c.to.row, c.to.col), c.accepted);
    EXPECT_EQ(board.at(3, 2), c.accepted ? CellState::empty : CellState::player1);
    EXPECT_EQ(board.at(c.to.row, c.to.col), c.accepted ? CellState::player1 : CellState::empty);
}

// (1,2), (3,0) and (1,1) lie two cells away and are accepted. (2,2) and (4,3) are adjacent, (1,0)
// is two away on both axes, and (7,2) is off the 7-row grid.
INSTANTIATE_TEST_SUITE_P(Targets, TeleportCheck,
    testing::Values(TeleportCase { { 1, 2 }, true }, TeleportCase { { 3, 0 }, true },
        TeleportCase { { 1, 1 }, true }, TeleportCase { { 2, 2 }, false }, TeleportCase { { 1, 0 }, false },
        TeleportCase { { 4, 3 }, false }, TeleportCase { { 7, 2 }, false }));

TEST_F(Tutorial, ConvertCheckOfTheThirdStep)
{
    board.setupTutorial(TutorialStep::convertPiece);
    // (2,2) does not border blue's piece at (5,2).
    EXPECT_FALSE(board.tutorialConvert(3, 2, 2, 2)); // played, converts nothing
    EXPECT_EQ(board.at(2, 2), CellState::player1);
    EXPECT_FALSE(board.tutorialConvert(3, 2, 3, 2)); // occupied target: nothing played
    // (4,2) borders (5,2), which is converted.
    EXPECT_TRUE(board.tutorialConvert(3, 2, 4, 2));
    EXPECT_EQ(board.convertedCells(), (std::vector<Cell> { { 5, 2 } }));
}

TEST_F(Tutorial, ConvertCheckOfTheLastStepAddsUpOverTheStep)
{
    board.setupTutorial(TutorialStep::complextConvert);
    // The jump lands on (1,2), whose six blue neighbours all convert, listed row by row, and the
    // source (3,1) is emptied.
    EXPECT_TRUE(board.tutorialConvert(3, 1, 1, 2));
    EXPECT_EQ(board.convertedCells(),
        (std::vector<Cell> { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 1 }, { 1, 3 }, { 2, 3 } }));
    EXPECT_EQ(board.at(3, 1), CellState::empty);

    board.clearConvertedCells();
    board.setupTutorial(TutorialStep::complextConvert);
    // A clone next to three blue pieces is played but is not enough; the next move adds three more.
    EXPECT_FALSE(board.tutorialConvert(3, 1, 2, 2));
    EXPECT_EQ(board.convertedCells().size(), 3u);
    // From (2,2), the first clone turned (1,1), (1,3) and (2,3). Cloning to (1,2) then turns
    // (0,1), (0,2) and (0,3), and the check passes once the total reaches six.
    EXPECT_TRUE(board.tutorialConvert(2, 2, 1, 2));
    EXPECT_EQ(board.convertedCells().size(), 6u);
    // Any empty target is accepted, even out of reach (treated as a jump).
    board.setupTutorial(TutorialStep::complextConvert);
    EXPECT_TRUE(board.tutorialConvert(3, 1, 6, 2));
    EXPECT_EQ(board.at(3, 1), CellState::empty);
}

} // namespace
