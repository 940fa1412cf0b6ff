/*
 * Plays a shallow minimax for player one. Each computer reply considered is one that captures the
 * most player-two pieces at once, and positions are scored by piece difference. bestMove tries
 * every player-one move and scores it with value, which alternates sides and counts depth in
 * plies.
 */
#pragma once

#include "engine/Position.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

// Picks player one's moves so that it wins whatever the computer chooses among its equally greedy
// replies, so tests can play a level to a win without depending on the computer's dice.
namespace winningline {

// For example, 5 player-one pieces against 3 player-two pieces scores 2.
inline int score(const Position &position)
{
    const PieceCounts counts = position.pieceCounts();
    return counts.player1 - counts.player2;
}

inline std::vector<Move> computerCandidates(const Position &position)
{
    std::vector<Move> best;
    // Starting at -1 lets the first move with a gain of zero or more reset the list.
    int bestGain = -1;
    const int before = position.pieceCounts().player2;
    for (const Move move : position.allMoves(CellState::player2)) {
        Position next = position;
        next.makeMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, CellState::player2);
        const int gain = next.pieceCounts().player2 - before;
        // A strictly larger gain clears the list and ties join it. For gains 1, 3, 3, only the two
        // moves gaining 3 remain.
        if (gain > bestGain) {
            bestGain = gain;
            best.clear();
        }
        if (gain == bestGain)
            best.push_back(move);
    }
    return best;
}

inline int value(const Position &position, bool humanToMove, int depth)
{
    // A finished game or the depth limit scores the position as it stands.
    if (position.isOver() || depth == 0)
        return score(position);
    if (humanToMove) {
        int best = std::numeric_limits<int>::min();
        for (const Move move : position.allMoves(CellState::player1)) {
            Position next = position;
            next.makeMove(move.source.row, move.source.col, move.destination.row, move.destination.col,
                CellState::player1);
            best = std::max(best, value(next, false, depth - 1));
        }
        return best;
    }
    // The computer side takes the minimum over its greedy replies only, so any reply it might pick
    // is covered.
    int worst = std::numeric_limits<int>::max();
    for (const Move move : computerCandidates(position)) {
        Position next = position;
        next.makeMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, CellState::player2);
        worst = std::min(worst, value(next, true, depth - 1));
    }
    return worst;
}

inline std::optional<Move> bestMove(const Position &position, int depth = 7)
{
    // Stays empty when player one has no move.
    std::optional<Move> chosen;
    int best = std::numeric_limits<int>::min();
    for (const Move move : position.allMoves(CellState::player1)) {
        Position next = position;
        next.makeMove(
            move.source.row, move.source.col, move.destination.row, move.destination.col, CellState::player1);
        // The move just made counts as one ply, so the reply search starts at depth - 1.
        const int v = value(next, false, depth - 1);
        // Strictly greater keeps the first of equally valued moves, in the order allMoves gives
        // them.
        if (v > best) {
            best = v;
            chosen = move;
        }
    }
    return chosen;
}

} // namespace winningline
