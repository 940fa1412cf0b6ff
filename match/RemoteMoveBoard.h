#pragma once

#include "match/protocol/EngineTypes.h"
#include "match/protocol/RemoteMoveCheck.h"

#include <vector>

// What the match state needs of the game screen's board to play the opponent's moves on it.
class RemoteMoveBoard
{
public:
    virtual ~RemoteMoveBoard() = default;
    virtual BoardBounds bounds() const = 0;
    virtual bool isValidMove(const CodableMove &move, CellState player) const = 0;
    // Plays the move (the board animates it) and returns the converted cells in the board's order.
    virtual std::vector<Coordinate> makeMove(const CodableMove &move, CellState player) = 0;
};
