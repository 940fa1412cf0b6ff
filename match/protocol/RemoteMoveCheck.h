#pragma once

#include "match/protocol/EngineTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A move received from the peer comes from another device and is checked before it touches the
// local board: every coordinate inside the grid first (so no rule ever computes with a wild number),
// then the rules for the opponent's colour.

struct BoardBounds
{
    std::int64_t rows = 0;
    std::int64_t cols = 0;
};

bool isInside(const Coordinate &cell, const BoardBounds &bounds);

// Why the move must be dropped, or nothing when it may be played. `isLegal` is asked only about a
// move whose cells are both inside the grid.
std::optional<std::string> remoteMoveProblem(const CodableMove &move, const BoardBounds &bounds,
    const std::function<bool(const CodableMove &)> &isLegal);
