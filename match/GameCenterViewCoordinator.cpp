#include "match/GameCenterViewCoordinator.h"

#include "match/GameCenterManager.h"
#include "platform/Console.h"

#include "services/language/Localized.h"

#include <QRandomGenerator>

using Reason = gameservice::Error::Reason;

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
    emit stageChanged();
}

gameservice::GameService *GameCenterViewCoordinator::service() const
{
    return m_manager ? m_manager->gameService() : nullptr;
}

bool GameCenterViewCoordinator::isSignedIn() const
{
    auto *gameService = service();
    return gameService && gameService->localPlayer().isAuthenticated();
}

matchmakersheet::Stage GameCenterViewCoordinator::stage() const
{
    const auto signIn
        = matchmakersheet::signIn(isSignedIn(), m_manager ? m_manager->signInFailure() : std::nullopt);
    return matchmakersheet::stage(service() != nullptr, signIn, m_matchmaker != nullptr,
        m_matchmaker ? m_matchmaker->phase() : gameservice::Matchmaker::Phase::idle);
}

QString GameCenterViewCoordinator::status() const
{
    return matchmakersheet::message(look(), m_matchmaker ? m_matchmaker->peerName() : QString(), m_language);
}

QString GameCenterViewCoordinator::closeLabel() const
{
    return localized(QString::fromLatin1(look().closeKey), m_language);
}

QString GameCenterViewCoordinator::searchAgainLabel() const
{
    return localized(QStringLiteral("MATCHMAKER_SEARCH_AGAIN"), m_language);
}

void GameCenterViewCoordinator::present()
{
    if (m_presented)
        return;
    m_presented = true;
    if (m_manager) {
        // The menu keeps signing in while the sheet is open; a sheet waiting for it searches as
        // soon as it succeeds.
        connect(m_manager, &GameCenterManager::signedIn, this, [this] {
            if (!m_matchmaker)
                startSearch();
        });
        connect(m_manager, &GameCenterManager::signInFailureChanged, this,
            &GameCenterViewCoordinator::stageChanged);
    }
    startSearch();
}

void GameCenterViewCoordinator::startSearch()
{
    dropMatchmaker();
    m_failure = Reason::other;
    auto *gameService = service();
    if (gameService && isSignedIn()) {
        auto &request = m_manager->matchRequest();
        if (request) {
            request->minPlayers = 2;
            request->maxPlayers = 2;
        }
        if (const auto &invite = m_manager->invite())
            m_matchmaker = gameService->makeMatchmaker(*invite);
        else
            m_matchmaker = gameService->makeMatchmaker(request.value_or(gameservice::MatchRequest { 2, 2 }));
    }
    if (m_matchmaker) {
        connect(m_matchmaker.get(), &gameservice::Matchmaker::statusChanged, this,
            &GameCenterViewCoordinator::stageChanged);
        m_matchmaker->setMatchmakerDelegate(this);
        m_matchmaker->start();
    }
    emit stageChanged();
}

void GameCenterViewCoordinator::dropMatchmaker()
{
    if (!m_matchmaker)
        return;
    m_matchmaker->setMatchmakerDelegate(nullptr);
    disconnect(m_matchmaker.get(), nullptr, this, nullptr);
    m_matchmaker.reset();
}

void GameCenterViewCoordinator::invitePlayer(const QString &displayName)
{
    const QString name = displayName.trimmed();
    if (m_matchmaker && !name.isEmpty())
        m_matchmaker->invitePlayer(name);
}

void GameCenterViewCoordinator::searchAgain()
{
    if (m_presented)
        startSearch();
}

void GameCenterViewCoordinator::cancel()
{
    if (m_matchmaker && m_matchmaker->isSearching())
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
    m_failure = error.reason;
    // Signed out under the search: the sheet waits for the next sign-in, which starts a new one.
    if (error.reason == Reason::notSignedIn && !isSignedIn())
        dropMatchmaker();
    emit stageChanged();
}

void GameCenterViewCoordinator::matchmakerDidFindMatch(
    gameservice::Matchmaker *, std::shared_ptr<gameservice::Match> match)
{
    dismiss();
    GameCenterManager *manager = m_manager;
    if (!manager)
        return;
    // Queued on the match state, which outlives the sheet (dismissing may destroy this coordinator).
    // Before the match starts the path takes a number from 100 to 10000. No screen is declared for
    // numbers, so it opens nothing: the online game's own entry lands above it and going home clears
    // both. It stays because an online game's path is defined as that number, then the game.
    QMetaObject::invokeMethod(
        manager,
        [manager, match = std::move(match)] {
            manager->pushPath(static_cast<int>(QRandomGenerator::global()->bounded(9901)) + 100);
            manager->startMatch(match);
        },
        Qt::QueuedConnection);
}
