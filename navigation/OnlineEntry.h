#pragma once

#include "match/GameCenterManager.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The root screen's way into online play: it signs the local player in to the game service when
// the root first shows, opens the matchmaker sheet when asked, and opens the online game screen
// as soon as a match is set.
class OnlineEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)

public:
    explicit OnlineEntry(QObject *parent = nullptr);

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);

    // Installs the sign-in handler unless the local player is signed in already. Without a game
    // service nothing happens.
    Q_INVOKABLE void installSignIn();
    // Presents the matchmaker sheet.
    Q_INVOKABLE void openMatchmaker();

signals:
    void gameCenterManagerChanged();

private:
    void matchedChanged();

    QPointer<GameCenterManager> m_manager;
    QMetaObject::Connection m_matchedConnection;
};
