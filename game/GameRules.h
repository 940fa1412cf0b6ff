#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The game screen's layout rules for its QML.
class GameRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE double cellSide(double width, double height, int rows, int cols) const;
    Q_INVOKABLE bool isCompactScreen(double screenHeight) const;
    // {side, top}: the cell side and the top of the board's first row (see screenrules::placeBoard).
    Q_INVOKABLE QVariantMap placeBoard(double width, double height, int rows, int cols, double barBottom,
        double decorationTop, double decorationHeight) const;
    Q_INVOKABLE double timeBarFillWidth(double trackWidth, int remainingTime, int totalTime) const;
    Q_INVOKABLE double shakeOffset(double amount, int shakesPerUnit, double animatableData) const;
    Q_INVOKABLE QColor colorFromHex(const QString &text) const;
};
