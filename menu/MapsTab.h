#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "platform/Scheduler.h"

class GameCenterManager;

// One page of the map pager: which layer it shows (the map or the sealed card), whether its first
// button opens the tutorial, and the seal that lies over the maps until they are first shown.
class MapsTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    // The map of the page, 1 to 3.
    Q_PROPERTY(int levelBundle READ levelBundle WRITE setLevelBundle NOTIFY levelBundleChanged)
    // False while the seal still lies over the page.
    Q_PROPERTY(bool showSeal READ showSeal WRITE setShowSeal NOTIFY showSealChanged)
    // The page shows the sealed card instead of its map.
    Q_PROPERTY(bool sealed READ sealed NOTIFY layerChanged)
    // The first button of the page's map opens the tutorial.
    Q_PROPERTY(bool isTutorial READ isTutorial NOTIFY layerChanged)

public:
    // The seal opens this long after the maps first come on screen.
    static constexpr double unsealDelay = 0.5;

    explicit MapsTab(QObject *parent = nullptr);

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);
    int levelBundle() const { return m_levelBundle; }
    void setLevelBundle(int bundle);
    bool showSeal() const { return m_showSeal; }
    void setShowSeal(bool value);
    bool sealed() const { return m_sealed; }
    bool isTutorial() const { return m_isTutorial; }

    // Whether the seal has ever been opened on this installation.
    static bool sealOpenedBefore();

    // The page came on screen.
    Q_INVOKABLE void startUnsealAnimation();
    // The seal opens, for good.
    Q_INVOKABLE void unsealMap();
    // Reads progress and the tutorial flag again.
    Q_INVOKABLE void refresh();

signals:
    void gameCenterManagerChanged();
    void levelBundleChanged();
    void showSealChanged();
    void layerChanged();

private:
    QPointer<GameCenterManager> m_manager;
    int m_levelBundle = 1;
    bool m_showSeal = true;
    bool m_sealed = false;
    bool m_isTutorial = false;
    Scheduler::TaskId m_unseal = 0;
};
