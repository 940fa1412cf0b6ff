/*
 * Picks the animation name and speed flag for a cell's piece from the cell's state, its selection,
 * its pending conversion and the record of conversions.
 */
#include "game/PieceAnimation.h"

PieceAnimation restingPicture(CellState state, bool selected, bool everConverted)
{
    if (state == CellState::player1) {
        if (selected)
            return { QStringLiteral("redActiveAnimation"), true, false };
        // An unselected piece on a cell that has been converted before uses the default look;
        // otherwise it uses the non-active animation.
        return { everConverted ? QStringLiteral("redDefault") : QStringLiteral("redNonActiveAnimation"),
            false, false };
    }
    if (state == CellState::player2) {
        if (selected)
            return { QStringLiteral("gemBlue-select"), true, false };
        return { everConverted ? QStringLiteral("blueDefault") : QStringLiteral("gemBlue-deselect"), false,
            false };
    }
    // Any state other than the two players draws no piece.
    return {};
}

PieceAnimation pieceAnimation(
    CellState player, bool selected, std::optional<CellState> pendingConversionBy, bool everConverted)
{
    // A pending conversion overrides the selection and the cell's own state; a converting side
    // that is neither player draws nothing.
    if (pendingConversionBy) {
        // The side named is the one that converted, so its colour is where the piece ends up.
        if (*pendingConversionBy == CellState::player2)
            return { QStringLiteral("redToBlue"), false, true };
        if (*pendingConversionBy == CellState::player1)
            return { QStringLiteral("blueToRed"), false, true };
        return {};
    }
    return restingPicture(player, selected, everConverted);
}
