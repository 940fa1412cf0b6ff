#pragma once

#include "navigation/Destination.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GameCenterManager;

Q_MOC_INCLUDE("match/GameCenterManager.h")

// Turns changes of the match state's navigation path into steps for a stack of screens over the
// menu: the entries that stayed keep their screens, a new top entry in place of the old one is a
// replacement, a shorter path pops, and new entries push. Path values that are not entries (the
// matchmaker's number) open no screen and take no place in the stack.
class PathFollower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)

public:
    explicit PathFollower(QObject *parent = nullptr);

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);

    // Brings the stack up to the current path.
    Q_INVOKABLE void follow();

signals:
    void gameCenterManagerChanged();
    // Keep `depth` screens above the menu.
    void popTo(int depth);
    void push(const PathEntry &entry);
    void replaceTop(const PathEntry &entry);

private:
    QPointer<GameCenterManager> m_manager;
    QVariantList m_shown;
};
