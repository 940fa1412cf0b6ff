#pragma once

#include "engine/Types.h"

#include <QString>

#include <optional>

// Which animation a piece plays. `pendingConversionBy` is the converting side of the first pending
// conversion recorded for the cell, if any; `everConverted` says the cell appears in the record of
// all conversions. The rules go by position, not by piece.
struct PieceAnimation
{
    QString name; // empty: the cell draws no piece
    bool fast = false; // played at 1.75 times the normal speed
    bool isConversion = false; // its end drops the cell's pending conversion
};

// What a cell shows at rest: follows from its state alone (the record of conversions only picks
// between two looks of the same side), so the colour that stays never depends on an animation.
PieceAnimation restingPicture(CellState state, bool selected, bool everConverted);

PieceAnimation pieceAnimation(
    CellState player, bool selected, std::optional<CellState> pendingConversionBy, bool everConverted);
