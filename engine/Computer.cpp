/*
 * Picks the computer's move greedily. bestMoves scores every legal move from the mask tables and
 * keeps the ties for the top gain, and chooseComputerMove draws one of those ties uniformly.
 */
#include "engine/Computer.h"

int bestMoves(const Position &position, CellState player, MoveList &candidates)
{
    const Geometry &g = position.geometry();
    candidates.reset(g.cols);
    if (!isSide(player))
        return -1;
    // Scoring on the masks gives the same gains as playing each move on a copy and counting pieces.
    const Bits empty = position.emptyBits();
    const Bits opponent = position.bits(opponentOf(player));
    int best = -1;
    forEachBit(position.bits(player), [&](int from) {
        const auto f = static_cast<std::size_t>(from);
        for (int k = 0; k < g.targetCount[f]; ++k) {
            const int to = g.targets[f][static_cast<std::size_t>(k)];
            if (!(empty & Geometry::bit(to)))
                continue;
            // A clone target also adds the new piece, so a clone flipping two opponents gains 3
            // and beats a jump flipping two, which gains 2.
            const int gain = (k < g.cloneTargetCount[f] ? 1 : 0)
                + std::popcount(g.neighbours[static_cast<std::size_t>(to)] & opponent);
            // A better gain discards the ties collected so far.
            if (gain > best) {
                best = gain;
                candidates.reset(g.cols);
            }
            if (gain == best)
                candidates.push(from, to);
        }
    });
    return best;
}

std::optional<Move> chooseComputerMove(const Position &position, CellState player, RandomEngine &random)
{
    MoveList candidates;
    if (bestMoves(position, player, candidates) < 0)
        return std::nullopt;
    // A best gain of 0 or more means at least one candidate was pushed, so the range is non-empty.
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return candidates[pick(random)];
}
