/*
 * Ties a GameCenterManager to the root screen's online flow. Setting the manager moves the single
 * `isMatchedChanged` connection to the new one. `installSignIn` routes the service's sign-in
 * results to the manager. A change to matched pushes the online game entry.
 */
#include "navigation/OnlineEntry.h"

#include "match/GameCenterManager.h"
#include "navigation/Destination.h"
#include "platform/gameservice/GameService.h"

OnlineEntry::OnlineEntry(QObject *parent)
    : QObject(parent)
{ }

void OnlineEntry::setGameCenterManager(GameCenterManager *manager)
{
    // Setting the same manager again makes no second connection and emits nothing. The old
    // connection is dropped first so a replaced manager can no longer push screens.
    if (m_manager == manager)
        return;
    disconnect(m_matchedConnection);
    m_manager = manager;
    if (manager)
        m_matchedConnection
            = connect(manager, &GameCenterManager::isMatchedChanged, this, &OnlineEntry::matchedChanged);
    emit gameCenterManagerChanged();
}

void OnlineEntry::installSignIn()
{
    auto *service = m_manager ? m_manager->gameService() : nullptr;
    if (!service || service->localPlayer().isAuthenticated())
        return;
    // The handler holds a QPointer, so a call after the manager is destroyed does nothing.
    QPointer<GameCenterManager> manager = m_manager;
    service->localPlayer().setAuthenticateHandler(
        [manager](const gameservice::SignInViewController *viewController,
            const std::optional<gameservice::Error> &error) {
            if (manager)
                manager->handleAuthentication(viewController, error);
        });
}

void OnlineEntry::openMatchmaker()
{
    if (m_manager)
        m_manager->setIsMatchmakingPresented(true);
}

void OnlineEntry::matchedChanged()
{
    // Only a change to matched opens the game; a change to unmatched pushes nothing.
    if (m_manager && m_manager->isMatched())
        Navigation::push(*m_manager, PathEntry::onlineGame());
}
