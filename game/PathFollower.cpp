/*
 * Keeps a copy of the manager's path as the entries that have screens and, on each path change,
 * compares the old and new lists to emit pop, push or replace signals for the QML stack.
 */
#include "game/PathFollower.h"

#include "game/GameNavigation.h"
#include "match/GameCenterManager.h"

PathFollower::PathFollower(QObject *parent)
    : QObject(parent)
{ }

void PathFollower::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
    // Dropping the old manager's connections keeps its path changes from driving this stack.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    if (manager)
        connect(manager, &GameCenterManager::pathChanged, this, &PathFollower::follow);
    emit gameCenterManagerChanged();
}

void PathFollower::follow()
{
    const QVariantList path = m_manager ? m_manager->path() : QVariantList {};
    qsizetype kept = 0;
    // kept counts the leading entries that are equal in both lists; maps compare by value, so a
    // new id makes an entry differ.
    while (kept < path.size() && kept < m_shown.size() && path[kept] == m_shown[kept])
        ++kept;
    const QVariantList before = m_shown;
    m_shown = path;
    if (kept == before.size() && kept == path.size())
        return;
    // Same length with only the last entry changed, for example at depth 2 with kept 1, becomes
    // one replaceTop instead of a pop and a push.
    if (path.size() == before.size() && kept == path.size() - 1) {
        emit replaceTop(path.last().toMap());
        return;
    }
    if (kept < before.size())
        emit popTo(static_cast<int>(kept));
    for (qsizetype i = kept; i < path.size(); ++i)
        emit push(path[i].toMap());
}

void PathFollower::openLevel(int level)
{
    const std::optional<GameLevel> chosen = gameLevelFromRaw(level);
    if (!m_manager || !chosen)
        return;
    // The current level is set before the push, so the new screen reads it as its board level.
    m_manager->setCurrentLevel(level);
    GameNavigation::push(*m_manager, GameNavigation::levelGame(*chosen));
}
