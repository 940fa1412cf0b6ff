#pragma once

#include "engine/Types.h"

#include <QVariantMap>

// One conversion to animate: the cell and the side that converted it.
struct ConvertedCell
{
    qint64 row = 0;
    qint64 col = 0;
    CellState byPlayer = CellState::empty;

    friend bool operator==(const ConvertedCell &, const ConvertedCell &) = default;

    QVariantMap toVariant() const
    {
        return { { QStringLiteral("row"), row }, { QStringLiteral("col"), col },
            { QStringLiteral("byPlayer"), rawValue(byPlayer) } };
    }
};
