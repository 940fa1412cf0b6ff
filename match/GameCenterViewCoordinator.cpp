#include "match/GameCenterViewCoordinator.h"

#include "match/GameCenterManager.h"
#include "match/MatchmakerStatus.h"
#include "platform/Console.h"

#include "services/language/Localized.h"

#include <QRandomGenerator>

GameCenterViewCoordinator::GameCenterViewCoordinator(QObject *parent)
    : QObject(parent)
{ }

GameCenterViewCoordinator::~GameCenterViewCoordinator()
{
    if (m_matchmaker)
        m_matchmaker->setMatchmakerDelegate(nullptr);
}

void GameCenterViewCoordinator::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
    m_manager = manager;
    emit gameCenterManagerChanged();
}

void GameCenterViewCoordinator::setLanguage(const QString &languageCode)
{
    if (m_language == languageCode)
        return;
    m_language = languageCode;
    emit languageChanged();
    emit statusChanged();
}

QString GameCenterViewCoordinator::status() const
{
    if (isUnavailable())
        return localized(QStringLiteral("ONLINE_UNAVAILABLE"), m_language);
    if (!m_matchmaker)
        return {};
    return matchmakerStatusText(m_matchmaker->phase(), m_matchmaker->peerName(), m_language);
}

void GameCenterViewCoordinator::present()
{
    if (m_presented)
        return;
    m_presented = true;
    auto *service = m_manager ? m_manager->gameService() : nullptr;
    if (service) {
        auto &request = m_manager->matchRequest();
        if (request) {
            request->minPlayers = 2;
            request->maxPlayers = 2;
        }
        if (const auto &invite = m_manager->invite())
            m_matchmaker = service->makeMatchmaker(*invite);
        else
            m_matchmaker = service->makeMatchmaker(request.value_or(gameservice::MatchRequest { 2, 2 }));
    }
    if (m_matchmaker) {
        connect(m_matchmaker.get(), &gameservice::Matchmaker::statusChanged, this,
            &GameCenterViewCoordinator::statusChanged);
        m_matchmaker->setMatchmakerDelegate(this);
        m_matchmaker->start();
    }
    emit matchmakerChanged();
    emit statusChanged();
}

void GameCenterViewCoordinator::invitePlayer(const QString &displayName)
{
    const QString name = displayName.trimmed();
    if (m_matchmaker && !name.isEmpty())
        m_matchmaker->invitePlayer(name);
}

void GameCenterViewCoordinator::cancel()
{
    if (m_matchmaker)
        m_matchmaker->cancel();
    else
        dismiss();
}

void GameCenterViewCoordinator::dismiss()
{
    if (m_manager)
        m_manager->setIsMatchmakingPresented(false);
}

void GameCenterViewCoordinator::matchmakerWasCancelled(gameservice::Matchmaker *)
{
    dismiss();
}

void GameCenterViewCoordinator::matchmakerDidFailWithError(
    gameservice::Matchmaker *, const gameservice::Error &error)
{
    console::print(QStringLiteral("Matchmaker vc did fail with error: ") + error.description);
    m_failure = error.description;
    emit failureChanged();
}

void GameCenterViewCoordinator::matchmakerDidFindMatch(
    gameservice::Matchmaker *, std::shared_ptr<gameservice::Match> match)
{
    dismiss();
    GameCenterManager *manager = m_manager;
    if (!manager)
        return;
    // Queued on the match state, which outlives the sheet (dismissing may destroy this coordinator).
    QMetaObject::invokeMethod(
        manager,
        [manager, match = std::move(match)] {
            manager->pushPath(static_cast<int>(QRandomGenerator::global()->bounded(9901)) + 100);
            manager->startMatch(match);
        },
        Qt::QueuedConnection);
}
