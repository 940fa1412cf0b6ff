#include "game/PieceAnimation.h"

namespace {
PieceAnimation restingAnimation(CellState player, bool selected)
{
    if (player == CellState::player1)
        return selected ? PieceAnimation { QStringLiteral("redActiveAnimation"), true, false }
                        : PieceAnimation { QStringLiteral("redNonActiveAnimation"), false, false };
    if (player == CellState::player2)
        return selected ? PieceAnimation { QStringLiteral("gemBlue-select"), true, false }
                        : PieceAnimation { QStringLiteral("gemBlue-deselect"), false, false };
    return {};
}
} // namespace

PieceAnimation pieceAnimation(
    CellState player, bool selected, std::optional<CellState> pendingConversionBy, bool everConverted)
{
    if (pendingConversionBy) {
        // The side named is the one that converted, so its colour is where the piece ends up.
        if (*pendingConversionBy == CellState::player2)
            return { QStringLiteral("redToBlue"), false, true };
        if (*pendingConversionBy == CellState::player1)
            return { QStringLiteral("blueToRed"), false, true };
        return {};
    }
    if (everConverted && !selected) {
        if (player == CellState::player1)
            return { QStringLiteral("redDefault"), false, false };
        if (player == CellState::player2)
            return { QStringLiteral("blueDefault"), false, false };
        return {};
    }
    return restingAnimation(player, selected);
}
