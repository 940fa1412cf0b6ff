#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GameCenterManager;

// The level map's rules and its one action, for the map's views.
class LevelMap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double buttonWidthShare READ buttonWidthShare CONSTANT)
    Q_PROPERTY(double buttonSpacing READ buttonSpacing CONSTANT)
    Q_PROPERTY(double mapWidthShare READ mapWidthShare CONSTANT)

public:
    enum Face { Current, Passed, Locked };
    Q_ENUM(Face)

    explicit LevelMap(QObject *parent = nullptr);

    double buttonWidthShare() const;
    double buttonSpacing() const;
    double mapWidthShare() const;

    Q_INVOKABLE Face buttonFace(int level, int achieved) const;
    Q_INVOKABLE int shownNumber(int level) const;
    Q_INVOKABLE bool isButtonEnabled(int level, int achieved) const;
    Q_INVOKABLE QPointF buttonOffset(int index, double mapWidth, double mapHeight) const;
    // The asset name of the map's picture; empty for a number that is no map.
    Q_INVOKABLE QString mapPicture(int bundle) const;
    // The numbers of the map's seven levels, in order.
    Q_INVOKABLE QVariantList levels(int bundle) const;
    // Whether the seal over the maps has ever been opened (a page's first `showSeal`).
    Q_INVOKABLE bool sealOpenedBefore() const;

    // A level button was tapped: the level becomes the current one and its screen is pushed.
    Q_INVOKABLE void openLevel(GameCenterManager *manager, int level, bool isTutorial) const;
};
