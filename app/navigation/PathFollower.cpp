/*
 * Remembers the last path it acted on. On each pathChanged it compares that path with the new one,
 * emits the stack steps that lead from the old to the new, then keeps the new path.
 */
#include "app/navigation/PathFollower.h"

#include "match/GameCenterManager.h"

namespace {
int screensIn(const QVariantList &path, qsizetype count)
{
    int screens = 0;
    for (qsizetype i = 0; i < count; ++i)
        screens += Navigation::entryOf(path[i]) ? 1 : 0;
    return screens;
}
} // namespace

PathFollower::PathFollower(QObject *parent)
    : QObject(parent)
{ }

void PathFollower::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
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
    // kept is the length of the shared beginning; for example, old [A, B, C] and new [A, D] give
    // kept 1.
    while (kept < path.size() && kept < m_shown.size() && path[kept] == m_shown[kept])
        ++kept;
    const QVariantList before = m_shown;
    m_shown = path;
    // The path is unchanged, so no step is emitted.
    if (kept == before.size() && kept == path.size())
        return;
    const std::optional<PathEntry> newTop = path.isEmpty() ? std::nullopt : Navigation::entryOf(path.last());
    const bool oldTopWasScreen = !before.isEmpty() && Navigation::entryOf(before.last());
    // Same length, only the last value differs, and both old and new last values are screens. For
    // example, [A, B] to [A, C] emits replaceTop(C).
    if (path.size() == before.size() && kept == path.size() - 1 && newTop && oldTopWasScreen) {
        emit replaceTop(*newTop);
        return;
    }
    // For example, [A, B, C] to [A, D] pops to one screen and then pushes D.
    if (kept < before.size())
        emit popTo(screensIn(path, kept));
    for (qsizetype i = kept; i < path.size(); ++i) {
        if (const std::optional<PathEntry> entry = Navigation::entryOf(path[i]))
            emit push(*entry);
    }
}
