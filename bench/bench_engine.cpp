#include "engine/BoardState.h"
#include "engine/Computer.h"
#include "engine/Levels.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The three boards the speed targets are stated for: the 8x5 start, a crowded 9x6 midgame and a
// crowded 8x5 board with obstacles (the last level's).
namespace {

Position fromText(const std::vector<std::string> &lines)
{
    Position position(static_cast<int>(lines.size()), static_cast<int>(lines.front().size()));
    for (std::size_t r = 0; r < lines.size(); ++r)
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            const char ch = lines[r][c];
            position.set(static_cast<long>(r), static_cast<long>(c),
                ch == 'R'       ? CellState::player1
                    : ch == 'B' ? CellState::player2
                    : ch == '#' ? CellState::obstacle
                                : CellState::empty);
        }
    return position;
}

Position boardFor(int which)
{
    switch (which) {
    case 0:
        return BoardState(8, 5, GameType::ai, {}).position();
    case 1: // 25 pieces a side, 4 cells free
        return fromText(
            { "RRBRBB", "R.RBBR", "BRBRBB", "RRB.RB", "BBRRBR", "RBB.RR", "RBRBBR", "RR.BRB", "BRRBBR" });
    default: {
        // Level 3-7's obstacles with most free cells taken.
        return fromText({ "R#B#B", "#RBR#", "RB#BR", "BRRB.", "RB.RB", "BR#BR", "#RB.#", "B#R#R" });
    }
    }
}

const char *names[] = { "start8x5", "midgame9x6", "crowded8x5" };

void BM_MakeMoveWithEndTest(benchmark::State &state)
{
    const Position start = boardFor(static_cast<int>(state.range(0)));
    const MoveList moves = start.allMoves(CellState::player2);
    std::size_t i = 0;
    for (auto _ : state) {
        Position position = start;
        const PackedMove m = moves.packed(i);
        const int cols = start.cols();
        position.makeMove(m.from / cols, m.from % cols, m.to / cols, m.to % cols, CellState::player2);
        benchmark::DoNotOptimize(position.isOver());
        i = i + 1 == moves.size() ? 0 : i + 1;
    }
    state.SetLabel(names[state.range(0)]);
}

void BM_AllMoves(benchmark::State &state)
{
    const Position start = boardFor(static_cast<int>(state.range(0)));
    MoveList moves;
    for (auto _ : state) {
        start.allMoves(CellState::player2, moves);
        benchmark::DoNotOptimize(moves.size());
    }
    state.SetLabel(std::string(names[state.range(0)]) + ", " + std::to_string(moves.size()) + " moves");
}

// The whole computer turn as BoardState::aiMove plays it: scoring every move, the random choice, and
// playing the move with its end test (on a copy of the position, so every round starts alike).
void BM_AiMove(benchmark::State &state)
{
    const Position start = boardFor(static_cast<int>(state.range(0)));
    RandomEngine random(42);
    for (auto _ : state) {
        Position position = start;
        const auto move = chooseComputerMove(position, CellState::player2, random);
        position.makeMove(move->source.row, move->source.col, move->destination.row, move->destination.col,
            CellState::player2);
        benchmark::DoNotOptimize(position.isOver());
    }
    state.SetLabel(names[state.range(0)]);
}

} // namespace

BENCHMARK(BM_MakeMoveWithEndTest)->DenseRange(0, 2);
BENCHMARK(BM_AllMoves)->DenseRange(0, 2);
BENCHMARK(BM_AiMove)->DenseRange(0, 2);
