/*
 * Checks the engine's move generation and move application against a plain reference model built
 * from the same text board, where R is player one, B player two, # an obstacle and . empty. The
 * enumeration test fixes the exact order of generated moves. Perft counts move sequences and
 * distinct positions to depth three for both BoardState and ReferenceBoard. A randomized
 * differential test plays many games and compares the two models after every move.
 */
#include "TextBoard.h"
#include "engine/BoardState.h"
#include "engine/Levels.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Copies a MoveList into a vector so gtest can compare it with an expected vector and print any
// mismatch.
std::vector<Move> list(const MoveList &moves)
{
    return { moves.begin(), moves.end() };
}

TEST(Enumeration, PiecesRowByRowThenClonesThenJumpsInTableOrder)
{
    // Player one's pieces are at (1,2) and (3,4). The first yields 15 moves, six clones then nine
    // jumps, because targets that are off the grid or taken are skipped; the second yields 6.
    const Position position = positionFromText({ ".#...", "..R..", "...B.", "....R" });
    const std::vector<Move> expected = { { { 1, 2 }, { 2, 2 } }, { { 1, 2 }, { 0, 2 } },
        { { 1, 2 }, { 1, 3 } }, { { 1, 2 }, { 1, 1 } },
        // (+1,+1) is blue's cell and (-1,-1) the obstacle
        { { 1, 2 }, { 2, 1 } }, { { 1, 2 }, { 0, 3 } },
        // jumps (+2,0) (-2,0) (0,+2) (0,-2) (+2,+1) (-2,-1) (+1,+2) (-1,-2) (-2,+1) (+2,-1) (-1,+2) (+1,-2)
        { { 1, 2 }, { 3, 2 } }, { { 1, 2 }, { 1, 4 } }, { { 1, 2 }, { 1, 0 } }, { { 1, 2 }, { 3, 3 } },
        { { 1, 2 }, { 2, 4 } }, { { 1, 2 }, { 0, 0 } }, { { 1, 2 }, { 3, 1 } }, { { 1, 2 }, { 0, 4 } },
        { { 1, 2 }, { 2, 0 } },
        // the second piece, further down
        { { 3, 4 }, { 2, 4 } }, { { 3, 4 }, { 3, 3 } }, { { 3, 4 }, { 1, 4 } }, { { 3, 4 }, { 3, 2 } },
        { { 3, 4 }, { 1, 3 } }, { { 3, 4 }, { 2, 2 } } };
    EXPECT_EQ(list(position.allMoves(CellState::player1)), expected);
    EXPECT_EQ(list(position.movesFrom(1, 2)), std::vector<Move>(expected.begin(), expected.begin() + 15));
    EXPECT_EQ(list(position.movesFrom(2, 3)).size(), 12u); // whatever the cell holds
    // A source off the grid yields no moves at all.
    EXPECT_TRUE(position.movesFrom(9, 9).empty());
    // The obstacle at (0,1) is not treated as a piece, so a non-side state gets no moves.
    EXPECT_TRUE(position.allMoves(CellState::obstacle).empty());
}

// These overloads let the perft template ask whether a game is over, since BoardState answers
// through a method and ReferenceBoard through a field.
bool over(const BoardState &board)
{
    return board.gameOver();
}
bool over(const ReferenceBoard &board)
{
    return board.gameOver;
}

// Leaf count of every move sequence of the given length, sides alternating from player one; a finished
// game is a leaf of its own.
template <typename Board> long perft(const Board &board, CellState side, int depth)
{
    if (depth == 0)
        return 1;
    long leaves = 0;
    for (const Move &m : board.allMoves(side)) {
        // Each child is a copy, so the parent stays intact for the next move of the loop.
        Board child = board;
        child.makeMove(m.source.row, m.source.col, m.destination.row, m.destination.col, side);
        // A move that ends the game counts as one leaf and is not expanded further, even with
        // depth left.
        leaves += over(child) ? 1 : perft(child, opponentOf(side), depth - 1);
    }
    return leaves;
}

// Stores each (player one bits, player two bits) pair reached at the given depth or at an earlier
// game end. Sequences that reach the same position by different orders collapse into one entry, so
// each positions figure is at most the matching leaves figure.
void distinct(const BoardState &board, CellState side, int depth, std::set<std::pair<Bits, Bits>> &seen)
{
    if (depth == 0 || board.gameOver()) {
        seen.insert({ board.position().bits(CellState::player1), board.position().bits(CellState::player2) });
        return;
    }
    for (const Move &m : board.allMoves(side)) {
        BoardState child = board;
        child.makeMove(m.source.row, m.source.col, m.destination.row, m.destination.col, side);
        distinct(child, opponentOf(side), depth - 1, seen);
    }
}

struct PerftCase
{
    const char *name;
    std::vector<std::string> board;
    std::array<long, 3> leaves; // depths 1, 2, 3
    std::array<std::size_t, 3> positions;
};

class Perft : public testing::TestWithParam<PerftCase>
{
};

TEST_P(Perft, CountsMatchTheKnownFiguresAndThePlainModel)
{
    const auto &c = GetParam();
    const Position start = positionFromText(c.board);
    // Both models start from the same text position and must report identical leaf counts at every
    // depth.
    const BoardState board(start, GameType::ai);
    const ReferenceBoard reference = referenceOf(start);
    for (int depth = 1; depth <= 3; ++depth) {
        const auto d = static_cast<std::size_t>(depth - 1);
        EXPECT_EQ(perft(board, CellState::player1, depth), c.leaves[d]) << "depth " << depth;
        EXPECT_EQ(perft(reference, CellState::player1, depth), c.leaves[d]) << "reference, depth " << depth;
        std::set<std::pair<Bits, Bits>> seen;
        distinct(board, CellState::player1, depth, seen);
        EXPECT_EQ(seen.size(), c.positions[d]) << "depth " << depth;
    }
}

// On start8x5 each corner piece of player one has 3 clones and 4 jumps, since the (2,2) diagonal
// is not a move, giving 14 first moves and 14 positions. At depth 2, 192 sequences reach only 190
// positions, while tight4x3 has no repeats until depth 3.
INSTANTIATE_TEST_SUITE_P(Boards, Perft,
    testing::Values(
        PerftCase { "start8x5", { "R...B", ".....", ".....", ".....", ".....", ".....", ".....", "B...R" },
            { 14, 192, 3850 }, { 14, 190, 2472 } },
        PerftCase { "level2_7", { "R#.#B", "##.##", ".....", ".....", ".....", ".....", "##.##", "B#.#R" },
            { 8, 60, 706 }, { 8, 58, 460 } },
        PerftCase { "midgame9x6",
            { "RRB.BB", "R.RBB.", "BR#R.B", "RRB.RB", "B.RRB.", ".BB.RR", "RB#BBR", "RR.BRB", "B.RBR." },
            { 62, 3512, 203774 }, { 44, 1689, 57526 } },
        PerftCase { "tight4x3", { "R.B", "...", "...", "B.R" }, { 12, 80, 856 }, { 12, 80, 649 } }),
    [](const auto &info) { return std::string(info.param.name); });

// Random games on random boards, with the engine checked against the plain model after every move:
// the move lists and their order, conversions and their order, the end flag, counts, and move tests.
TEST(Differential, RandomGamesAgreeWithThePlainModel)
{
    // The fixed seed makes every run replay the same 150 games.
    std::mt19937 random(20240611);
    for (int game = 0; game < 150; ++game) {
        // random() % 7 gives 0 to 6, so rows range from 3 to 9 and columns from 3 to 6.
        const int rows = 3 + static_cast<int>(random() % 7);
        const int cols = 3 + static_cast<int>(random() % 4);
        std::vector<Cell> blocked;
        // Between zero and seven obstacle cells are drawn, and they may repeat or land on corners;
        // both models must agree on the outcome.
        for (int i = static_cast<int>(random() % 8); i > 0; --i)
            blocked.push_back({ static_cast<long>(random() % rows), static_cast<long>(random() % cols) });
        BoardState board(rows, cols, GameType::oneVone, blocked);
        ReferenceBoard reference = referenceOf(board.position());
        CellState side = CellState::player1;
        for (int ply = 0; ply < 80 && !board.gameOver(); ++ply) {
            const auto moves = list(board.allMoves(side));
            ASSERT_EQ(moves, reference.allMoves(side));
            MoveList candidates;
            bestMoves(board.position(), side, candidates);
            ASSERT_EQ(list(candidates), reference.computerCandidates(side));
            for (int probe = 0; probe < 20; ++probe) {
                // Each coordinate falls between -1 and rows or cols, so the ring of cells just off
                // the grid is probed too.
                const long fr = static_cast<long>(random() % (rows + 2)) - 1,
                           fc = static_cast<long>(random() % (cols + 2)) - 1;
                const long tr = static_cast<long>(random() % (rows + 2)) - 1,
                           tc = static_cast<long>(random() % (cols + 2)) - 1;
                ASSERT_EQ(
                    board.isValidMove(fr, fc, tr, tc, side), reference.isValidMove(fr, fc, tr, tc, side));
                if (reference.inside(fr, fc)) {
                    ASSERT_EQ(board.canMove(fr, fc, side), reference.canMove(fr, fc, side));
                }
            }
            // A side without moves ends this game instead of passing the turn.
            if (moves.empty())
                break;
            // Mostly legal moves; now and then an untested one onto any cell, as a trusted caller may send.
            Move m = moves[random() % moves.size()];
            // About one move in ten gets a random destination that may break the rules, and both
            // models must still agree on what makeMove does with it.
            if (random() % 10 == 0)
                m.destination = { static_cast<long>(random() % rows), static_cast<long>(random() % cols) };
            const auto converted
                = board.makeMove(m.source.row, m.source.col, m.destination.row, m.destination.col, side);
            const auto expected
                = reference.makeMove(m.source.row, m.source.col, m.destination.row, m.destination.col, side);
            ASSERT_EQ(std::vector<Cell>(converted.begin(), converted.end()), expected);
            ASSERT_EQ(textOf(board.position()), textOf(reference));
            ASSERT_EQ(board.gameOver(), reference.gameOver);
            // The reference returns its three counts as a tuple, compared field by field with the
            // engine's PieceCounts.
            const auto [one, two, other] = reference.counts();
            ASSERT_EQ(board.pieceCounts(), (PieceCounts { one, two, other }));
            ASSERT_EQ(board.hasValidMoves(CellState::player1), reference.hasValidMoves(CellState::player1));
            ASSERT_EQ(board.hasValidMoves(CellState::player2), reference.hasValidMoves(CellState::player2));
            side = opponentOf(side);
        }
    }
}

} // namespace
