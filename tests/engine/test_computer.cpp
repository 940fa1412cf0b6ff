#include "TextBoard.h"
#include "engine/BoardState.h"
#include "engine/Computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

std::vector<Move> list(const MoveList &moves)
{
    return { moves.begin(), moves.end() };
}

TEST(Computer, LoneBlueClonesRatherThanJumps)
{
    const Position position
        = positionFromText({ "....B", ".....", ".....", ".....", ".....", ".....", ".....", "R...." });
    MoveList candidates;
    EXPECT_EQ(bestMoves(position, CellState::player2, candidates), 1);
    EXPECT_EQ(list(candidates),
        (std::vector<Move> { { { 0, 4 }, { 1, 4 } }, { { 0, 4 }, { 0, 3 } }, { { 0, 4 }, { 1, 3 } } }));
}

TEST(Computer, AJumpConvertingTwoTiesWithACloneConvertingOne)
{
    // Blue at (0,0): the jump to (2,1) converts (3,0) and (3,1) (gain 2); the clone to (1,1) converts
    // (0,2) (gain 2); the clone to (1,0) converts nothing (gain 1).
    const Position position = positionFromText({ "B.R..", ".....", ".....", "RR...", "....." });
    MoveList candidates;
    EXPECT_EQ(bestMoves(position, CellState::player2, candidates), 2);
    const auto moves = list(candidates);
    EXPECT_NE(std::find(moves.begin(), moves.end(), Move { { 0, 0 }, { 2, 1 } }), moves.end());
    EXPECT_NE(std::find(moves.begin(), moves.end(), Move { { 0, 0 }, { 1, 1 } }), moves.end());
    EXPECT_EQ(std::find(moves.begin(), moves.end(), Move { { 0, 0 }, { 1, 0 } }), moves.end());
}

TEST(Computer, SeededChoiceIsRepeatableAndPlayedOnTheBoard)
{
    auto play = [](std::uint64_t seed) {
        BoardState board(positionFromText({ "....B", ".....", "...R.", "....." }), GameType::ai);
        board.setRandomSeed(seed);
        const auto turn = board.aiMove();
        EXPECT_TRUE(turn);
        return std::make_pair(turn->move, textOf(board.position()));
    };
    EXPECT_EQ(play(7), play(7));
    // The best moves are the clones next to red at (2,3), which convert it.
    const auto [move, cells] = play(7);
    EXPECT_TRUE(move.destination == (Cell { 1, 4 }) || move.destination == (Cell { 1, 3 }));
    EXPECT_EQ(cells[2], "...B.");
}

TEST(Computer, NoMoveLeavesTheBoardUnchanged)
{
    BoardState walled(positionFromText({ "B##", "###", "##R" }), GameType::ai);
    const Position before = walled.position();
    EXPECT_FALSE(walled.aiMove());
    EXPECT_EQ(walled.position(), before);

    BoardState noBlue(positionFromText({ "R..", "...", "..." }), GameType::ai);
    EXPECT_FALSE(noBlue.aiMove());
}

TEST(Computer, TakingTheLastRedPieceEndsTheGame)
{
    BoardState board(positionFromText({ "B....", ".....", "..R..", "....." }), GameType::ai);
    board.setRandomSeed(1);
    const auto turn = board.aiMove();
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->converted.size(), 1u);
    EXPECT_TRUE(board.gameOver());
}

// Each of the three best moves of a lone blue piece must come up about a third of the time. The seed
// fixes the outcome, so the test cannot flake; the bound (chi-square, 2 degrees of freedom, far beyond
// the 99.99th percentile of 18.4) only fails for a real bias such as always taking the first candidate.
TEST(Computer, TieBreakIsUniformOverTheCandidates)
{
    const Position start
        = positionFromText({ "....B", ".....", ".....", ".....", ".....", ".....", ".....", "R...." });
    std::map<std::pair<long, long>, int> seen;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        BoardState game(start, GameType::ai);
        game.setRandomSeed(static_cast<std::uint64_t>(i) * 7919u + 3u);
        const auto turn = game.aiMove();
        ASSERT_TRUE(turn);
        ++seen[{ turn->move.destination.row, turn->move.destination.col }];
    }
    ASSERT_EQ(seen.size(), 3u);
    double chi = 0;
    for (const auto &[cell, count] : seen) {
        const double expected = runs / 3.0;
        chi += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi, 30.0);
    EXPECT_TRUE(seen.count({ 1, 4 }) && seen.count({ 0, 3 }) && seen.count({ 1, 3 }));
}

TEST(Computer, TwoBestMovesEachAboutHalfTheTime)
{
    // Blue at (0,0) on a 2x3 board with red at (1,2): only (0,1) and (1,1) convert it (gain 2).
    const Position start = positionFromText({ "B..", "..R" });
    std::map<std::pair<long, long>, int> seen;
    RandomEngine random(99);
    for (int i = 0; i < 4000; ++i) {
        const auto move = chooseComputerMove(start, CellState::player2, random);
        ASSERT_TRUE(move);
        ++seen[{ move->destination.row, move->destination.col }];
    }
    ASSERT_EQ(seen.size(), 2u);
    const double chi
        = std::pow(seen[{ 0, 1 }] - 2000.0, 2) / 2000 + std::pow(seen[{ 1, 1 }] - 2000.0, 2) / 2000;
    EXPECT_LT(chi, 25.0); // 1 degree of freedom; 10.8 is the 99.9th percentile
}

} // namespace
