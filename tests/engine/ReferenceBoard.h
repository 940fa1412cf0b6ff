/*
 * A plain, cell-by-cell model of the game rules that the engine tests are checked against.
 * isValidMove sets the reach of a move: any cell one step away is a clone, and a cell two away
 * along one axis with at most one sideways is a jump. makeMove places the piece, converts the
 * opponent's neighbours and then works out gameOver again from counts and hasValidMoves. allMoves
 * lists every legal move. computerCandidates plays each move on a copy and keeps those that gain
 * the mover the most pieces.
 */
#pragma once

#include "engine/Types.h"

#include <array>
#include <cstdlib>
#include <vector>

// A deliberately plain model of the rules, written cell by cell from their description with no masks
// or tables shared with the engine. Tests compare the engine against it.
struct ReferenceBoard
{
    int rows = 0;
    int cols = 0;
    std::vector<std::vector<CellState>> cells;
    // Set only by makeMove; a new board starts with it false.
    bool gameOver = false;

    ReferenceBoard(int r, int c)
        : rows(r)
        , cols(c)
        , cells(static_cast<std::size_t>(r),
              std::vector<CellState>(static_cast<std::size_t>(c), CellState::empty))
    { }

    // Takes long so that offsets from an edge can go negative and be rejected here rather than
    // used as indices.
    bool inside(long r, long c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    CellState &at(long r, long c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    CellState at(long r, long c) const
    {
        return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }

    bool isValidMove(long fr, long fc, long tr, long tc, CellState player) const
    {
        if (!inside(fr, fc) || !inside(tr, tc))
            return false;
        if (at(fr, fc) != player || at(tr, tc) != CellState::empty)
            return false;
        const long dr = std::labs(tr - fr), dc = std::labs(tc - fc);
        // From (0,0): (1,1) is a clone, (2,1) is a jump (dr 2, dc 1), and (2,2) is out of reach.
        // The reach is therefore a 5x5 square without its four corners.
        return (dr <= 1 && dc <= 1) || (dr == 2 && dc <= 1) || (dr <= 1 && dc == 2);
    }

    std::vector<Cell> convertAdjacent(long row, long col, CellState player)
    {
        // Any player other than player1 is given player1 as the opponent.
        const CellState opponent = player == CellState::player1 ? CellState::player2 : CellState::player1;
        std::vector<Cell> converted;
        for (long dr = -1; dr <= 1; ++dr)
            for (long dc = -1; dc <= 1; ++dc) {
                if (dr == 0 && dc == 0)
                    continue;
                const long r = row + dr, c = col + dc;
                if (inside(r, c) && at(r, c) == opponent) {
                    at(r, c) = player;
                    converted.push_back({ r, c });
                }
            }
        return converted;
    }

    std::vector<Cell> makeMove(long fr, long fc, long tr, long tc, CellState player)
    {
        // A step of more than one cell in either direction is a jump and empties the source.
        // Otherwise the source stays filled, which makes the move a clone.
        if (std::labs(tr - fr) > 1 || std::labs(tc - fc) > 1)
            at(fr, fc) = CellState::empty;
        at(tr, tc) = player;
        auto converted = convertAdjacent(tr, tc, player);
        const auto [one, two, other] = counts();
        gameOver
            = !(one > 0 && two > 0 && hasValidMoves(CellState::player1) && hasValidMoves(CellState::player2));
        return converted;
    }

    bool canMove(long row, long col, CellState player) const
    {
        // The 8 neighbours plus the 12 jump cells, which are the same targets isValidMove accepts.
        // The order only decides which target is found first.
        static const int offsets[20][2] = { { 0, 1 }, { 1, 0 }, { -1, 0 }, { 0, -1 }, { 0, 2 }, { 2, 0 },
            { -2, 0 }, { 0, -2 }, { 1, 2 }, { -1, 2 }, { 1, -2 }, { -1, -2 }, { 2, 1 }, { -2, 1 }, { 2, -1 },
            { -2, -1 }, { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } };
        for (const auto &o : offsets) {
            const long r = row + o[0], c = col + o[1];
            if (inside(r, c) && at(r, c) == CellState::empty && isValidMove(row, col, r, c, player))
                return true;
        }
        return false;
    }

    bool hasValidMoves(CellState player) const
    {
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < cols; ++c)
                if (at(r, c) == player && canMove(r, c, player))
                    return true;
        return false;
    }

    std::array<int, 3> counts() const
    {
        std::array<int, 3> n {};
        for (const auto &line : cells)
            for (CellState s : line)
                ++n[s == CellState::player1 ? 0 : s == CellState::player2 ? 1 : 2];
        return n;
    }

    std::vector<Move> allMoves(CellState player) const
    {
        static const int clones[8][2]
            = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 }, { -1, -1 }, { 1, -1 }, { -1, 1 } };
        static const int jumps[12][2] = { { 2, 0 }, { -2, 0 }, { 0, 2 }, { 0, -2 }, { 2, 1 }, { -2, -1 },
            { 1, 2 }, { -1, -2 }, { -2, 1 }, { 2, -1 }, { -1, 2 }, { 1, -2 } };
        std::vector<Move> moves;
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < cols; ++c) {
                if (at(r, c) != player)
                    continue;
                // For each source, taken in row-major order, clones are tried before jumps, and
                // that is the order of the returned list.
                auto tryOffset = [&](const int *o) {
                    const long tr = r + o[0], tc = c + o[1];
                    if (inside(tr, tc) && at(tr, tc) == CellState::empty)
                        moves.push_back({ { r, c }, { tr, tc } });
                };
                for (const auto &o : clones)
                    tryOffset(o);
                for (const auto &o : jumps)
                    tryOffset(o);
            }
        return moves;
    }

    // The computer's candidates: every move tried on a copy, scored by its own piece count.
    std::vector<Move> computerCandidates(CellState player) const
    {
        const int index = player == CellState::player1 ? 0 : 1;
        const int before = counts()[static_cast<std::size_t>(index)];
        std::vector<std::pair<Move, int>> scored;
        for (const Move &m : allMoves(player)) {
            ReferenceBoard copy = *this;
            copy.makeMove(m.source.row, m.source.col, m.destination.row, m.destination.col, player);
            // Gain is the mover's count after the move minus before it. A clone that converts
            // nothing gains 1, a jump that converts nothing gains 0, and each converted piece adds
            // 1.
            scored.push_back({ m, copy.counts()[static_cast<std::size_t>(index)] - before });
        }
        // Starting below zero lets a set of only zero-gain jumps still give candidates. With no
        // moves at all, the result is empty.
        int best = -1;
        for (const auto &s : scored)
            best = std::max(best, s.second);
        std::vector<Move> candidates;
        for (const auto &s : scored)
            if (s.second == best)
                candidates.push_back(s.first);
        return candidates;
    }
};
