#pragma once

#include "match/RemoteMoveBoard.h"

#include <QPointer>

class Board;

// Hands the game screen's board to the match state for the opponent's moves. It follows the board's
// life: once the screen and its board are gone, a late move finds an empty grid and changes nothing.
class RemoteBoardLink final : public RemoteMoveBoard
{
public:
    explicit RemoteBoardLink(Board *board);

    BoardBounds bounds() const override;
    bool isValidMove(const CodableMove &move, CellState player) const override;
    std::vector<Coordinate> makeMove(const CodableMove &move, CellState player) override;

private:
    QPointer<Board> m_board;
};
