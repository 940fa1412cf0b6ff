#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GameCenterManager;

// Turns changes of the match state's navigation path into steps for a stack of screens over the
// root: the entries that stayed keep their screens, a new top entry in place of the old one is a
// replacement, a shorter path pops, and new entries push.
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

    // The entries that have screens now, bottom first.
    QVariantList shown() const { return m_shown; }

    // Brings the stack up to the current path.
    Q_INVOKABLE void follow();
    // Opens a level game (1 to 21) on top: the level becomes the current level and its screen is
    // pushed. Other numbers do nothing.
    Q_INVOKABLE void openLevel(int level);

signals:
    void gameCenterManagerChanged();
    // Keep `depth` screens above the root.
    void popTo(int depth);
    void push(const QVariantMap &entry);
    void replaceTop(const QVariantMap &entry);

private:
    QPointer<GameCenterManager> m_manager;
    QVariantList m_shown;
};
