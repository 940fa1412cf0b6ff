#include "match/GameCenterManager.h"

#include "engine/RemoteMove.h"
#include "match/ConversionFeedback.h"
#include "match/MessageIO.h"
#include "platform/Console.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {

constexpr double backgroundSeconds = 3.0;
constexpr double gameOverDelaySeconds = 1.0;

template <typename T, typename Signal>
void assign(GameCenterManager *object, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(object->*changed)();
}

QVariantList toVariantList(const QList<ConvertedCell> &cells)
{
    QVariantList list;
    list.reserve(cells.size());
    for (const auto &cell : cells)
        list.append(cell.toVariant());
    return list;
}

} // namespace

GameCenterManager::GameCenterManager(CellState currentPlayer, QObject *parent)
    : QObject(parent)
    , m_currentPlayer(currentPlayer)
    , m_rollPriority([] { return static_cast<qint64>(QRandomGenerator::system()->bounded(10000)) + 1; })
    , m_conversionFeedback(playConversionFeedback)
{
    setActivity(&ApplicationActivity::shared());
}

GameCenterManager::~GameCenterManager()
{
    if (m_match)
        m_match->setDelegate(nullptr);
    if (m_timer)
        Scheduler::shared().cancel(*m_timer);
    if (m_backgroundTimer)
        Scheduler::shared().cancel(*m_backgroundTimer);
}

// Published properties.

void GameCenterManager::setIsCountDownVisible(bool value)
{
    assign(this, m_isCountDownVisible, value, &GameCenterManager::isCountDownVisibleChanged);
}

void GameCenterManager::setIsPaused(bool value)
{
    assign(this, m_isPaused, value, &GameCenterManager::isPausedChanged);
}

void GameCenterManager::setIsGameOver(bool value)
{
    assign(this, m_isGameOver, value, &GameCenterManager::isGameOverChanged);
}

void GameCenterManager::setCurrentPlayer(CellState player)
{
    assign(this, m_currentPlayer, player, &GameCenterManager::currentPlayerChanged);
}

void GameCenterManager::setCurrentPlayerValue(int raw)
{
    if (const auto player = cellStateFromRaw(raw))
        setCurrentPlayer(*player);
}

void GameCenterManager::setCurrentlyPlaying(bool value)
{
    assign(this, m_currentlyPlaying, value, &GameCenterManager::currentlyPlayingChanged);
}

void GameCenterManager::setOtherPlayerPlaying(bool value)
{
    assign(this, m_otherPlayerPlaying, value, &GameCenterManager::otherPlayerPlayingChanged);
}

void GameCenterManager::setRemainingTime(int seconds)
{
    assign(this, m_remainingTime, seconds, &GameCenterManager::remainingTimeChanged);
}

void GameCenterManager::setIsQuitGame(bool value)
{
    assign(this, m_isQuitGame, value, &GameCenterManager::isQuitGameChanged);
}

void GameCenterManager::setIsMatchmakingPresented(bool value)
{
    assign(this, m_isMatchmakingPresented, value, &GameCenterManager::isMatchmakingPresentedChanged);
}

void GameCenterManager::setConnectionLost(bool value)
{
    assign(this, m_connectionLost, value, &GameCenterManager::connectionLostChanged);
}

void GameCenterManager::setIsUserAuthenticated(bool value)
{
    assign(this, m_isUserAuthenticated, value, &GameCenterManager::isUserAuthenticatedChanged);
}

void GameCenterManager::setSignInFailure(std::optional<gameservice::Error::Reason> reason)
{
    if (m_signInFailure == reason)
        return;
    m_signInFailure = reason;
    emit signInFailureChanged();
}

void GameCenterManager::setIsMatched(bool value)
{
    assign(this, m_isMatched, value, &GameCenterManager::isMatchedChanged);
}

void GameCenterManager::setAchievedLevel(int level)
{
    assign(this, m_achievedLevel, level, &GameCenterManager::achievedLevelChanged);
}

void GameCenterManager::setCurrentLevel(int level)
{
    assign(this, m_currentLevel, level, &GameCenterManager::currentLevelChanged);
}

void GameCenterManager::setCurrentBundle(int bundle)
{
    assign(this, m_currentBundle, bundle, &GameCenterManager::currentBundleChanged);
}

void GameCenterManager::setPath(const QVariantList &path)
{
    assign(this, m_path, path, &GameCenterManager::pathChanged);
}

void GameCenterManager::goHome()
{
    setPath({});
}

void GameCenterManager::pushPath(const QVariant &value)
{
    m_path.append(value);
    emit pathChanged();
}

void GameCenterManager::popPath()
{
    if (m_path.isEmpty())
        return;
    m_path.removeLast();
    emit pathChanged();
}

QVariantList GameCenterManager::convertedCellsList() const
{
    return toVariantList(m_convertedCells);
}

QVariantList GameCenterManager::previouslyConvertedCellsList() const
{
    return toVariantList(m_previouslyConvertedCells);
}

void GameCenterManager::appendConvertedCell(const ConvertedCell &cell)
{
    m_convertedCells.append(cell);
    m_previouslyConvertedCells.append(cell);
    emit convertedCellsChanged();
    emit previouslyConvertedCellsChanged();
}

void GameCenterManager::removeConvertedCell(qint64 row, qint64 col, int byPlayer)
{
    const auto player = cellStateFromRaw(byPlayer);
    if (!player)
        return;
    if (m_convertedCells.removeOne(ConvertedCell { row, col, *player }))
        emit convertedCellsChanged();
}

void GameCenterManager::clearPendingConversions()
{
    if (m_convertedCells.isEmpty())
        return;
    m_convertedCells.clear();
    emit convertedCellsChanged();
}

bool GameCenterManager::isPendingConversion(qint64 row, qint64 col) const
{
    return std::any_of(m_convertedCells.cbegin(), m_convertedCells.cend(),
        [&](const ConvertedCell &cell) { return cell.row == row && cell.col == col; });
}

gameservice::GameService *GameCenterManager::gameService() const
{
    return m_gameService ? m_gameService.data() : gameservice::GameService::shared();
}

gameservice::LocalPlayer *GameCenterManager::localPlayer() const
{
    auto *service = gameService();
    return service ? &service->localPlayer() : nullptr;
}

QString GameCenterManager::localPlayerName() const
{
    const auto *player = localPlayer();
    return player ? player->displayName() : QString();
}

QString GameCenterManager::otherPlayerName() const
{
    return m_otherPlayer ? m_otherPlayer->displayName : QString();
}

void GameCenterManager::setBoard(Board *board)
{
    if (m_board == board)
        return;
    if (m_board)
        disconnect(m_board, &QObject::destroyed, this, nullptr);
    m_board = board;
    // The pointer clears itself when the board is destroyed; the views hear of it too.
    if (board)
        connect(board, &QObject::destroyed, this, &GameCenterManager::boardChanged);
    emit boardChanged();
}

// The match rule: every assignment of the match.

void GameCenterManager::setMatch(std::shared_ptr<gameservice::Match> match)
{
    m_match = std::move(match);
    ++m_matchGeneration;
    setIsMatched(m_match != nullptr);
    if (m_match) {
        m_match->setDelegate(this);
        setCurrentPlayer(CellState::initial);
    }
    emit matchChanged();
}

// Turn timer.

void GameCenterManager::startTurnTimer(GameType type)
{
    if (m_timer)
        Scheduler::shared().cancel(*m_timer);
    m_timer = Scheduler::shared().every(1.0, this, [this, type] { tickTurnTimer(type); });
}

void GameCenterManager::tickTurnTimer(GameType type)
{
    if (type != GameType::ai && type != GameType::multiplayer)
        return;
    if (m_isPaused || m_remainingTime < 1 || m_isCountDownVisible)
        return;
    if (type == GameType::multiplayer && m_isQuitGame)
        return;
    setRemainingTime(m_remainingTime - 1);
}

// Background timer.

void GameCenterManager::setActivity(ApplicationActivity *activity)
{
    for (const auto &watch : std::as_const(m_activityWatches))
        disconnect(watch);
    m_activityWatches.clear();
    m_activity = activity;
    if (!activity)
        return;
    m_activityWatches
        << connect(activity, &ApplicationActivity::enteredBackground, this, &GameCenterManager::appWillResignActive)
        << connect(activity, &ApplicationActivity::enteredForeground, this, &GameCenterManager::appDidBecomeActive);
}

void GameCenterManager::appWillResignActive()
{
    startBackgroundTimer();
}

void GameCenterManager::appDidBecomeActive()
{
    if (m_backgroundTimer)
        Scheduler::shared().cancel(*m_backgroundTimer);
    m_backgroundTimer.reset();
}

void GameCenterManager::startBackgroundTimer()
{
    // A resignation without an activation in between must not leave a second notice pending.
    if (m_backgroundTimer)
        Scheduler::shared().cancel(*m_backgroundTimer);
    m_backgroundTimer
        = Scheduler::shared().after(backgroundSeconds, this, [this] { sendBackgroundMessage(); });
}

bool GameCenterManager::isBackgroundTimerPending() const
{
    return m_backgroundTimer && Scheduler::shared().isPending(*m_backgroundTimer);
}

void GameCenterManager::sendBackgroundMessage()
{
    sendMessage(backgroundNotice(m_isGameOver, m_currentPlayer, m_priority),
        QStringLiteral("Failed to send background message:  "));
}

bool GameCenterManager::sendMessage(const GameMessage &message, const QString &failureLine)
{
    const auto bytes = encodeMessage(message);
    if (!bytes || !m_match)
        return false;
    gameservice::Error error;
    if (!m_match->sendDataToAllPlayers(*bytes, gameservice::DataMode::reliable, &error)) {
        console::print(failureLine + error.description);
        return false;
    }
    return true;
}

// Online play.

void GameCenterManager::startMatch(std::shared_ptr<gameservice::Match> match)
{
    setMatch(std::move(match));
    const auto players = m_match ? m_match->players() : QList<gameservice::Player> {};
    m_otherPlayer = players.isEmpty() ? std::nullopt : std::optional(players.first());
    emit otherPlayerChanged();
    openMatch();
}

void GameCenterManager::openMatch()
{
    m_priority = m_rollPriority();
    emit prioritiesChanged();
    sendMessage(openingMessage(m_isPaused, m_isGameOver, m_priority), QStringLiteral("Error sending data: "));
}

void GameCenterManager::leaveMatch()
{
    if (m_match)
        m_match->setDelegate(nullptr);
    setMatch(nullptr);
    m_otherPlayer.reset();
    emit otherPlayerChanged();
    setConnectionLost(false);
    QMetaObject::invokeMethod(
        this, [this] { goHome(); }, Qt::QueuedConnection);
}

bool GameCenterManager::isCurrent(quint64 generation, const gameservice::Match *match) const
{
    return generation == m_matchGeneration && m_match && m_match.get() == match;
}

void GameCenterManager::matchDidReceiveData(
    gameservice::Match *match, const QByteArray &data, const gameservice::Player &fromRemotePlayer)
{
    const quint64 generation = m_matchGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation, match, data, fromRemotePlayer] {
            if (!isCurrent(generation, match)) {
                console::print(QStringLiteral("Dropped a message that arrived after leaving the match"));
                return;
            }
            if (!m_match->players().contains(fromRemotePlayer)) {
                console::print(QStringLiteral("Dropped a message from a player outside the match: ")
                    + fromRemotePlayer.displayName);
                return;
            }
            if (const auto message = decodeMessage(data))
                handleReceivedMessage(*message);
        },
        Qt::QueuedConnection);
}

void GameCenterManager::matchPlayerDidChangeConnectionState(
    gameservice::Match *match, const gameservice::Player &player, gameservice::ConnectionState state)
{
    const quint64 generation = m_matchGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation, match, player, state] {
            // The opponent of a match already left going away is no news.
            if (isCurrent(generation, match))
                handleConnectionState(player, state);
        },
        Qt::QueuedConnection);
}

std::optional<QString> GameCenterManager::remoteMoveProblem(const CodableMove &move) const
{
    if (!m_board)
        return std::nullopt;
    const auto problem = ::remoteMoveProblem(m_board->state(), move, opponentOf(m_currentPlayer));
    if (!problem)
        return std::nullopt;
    return QStringLiteral("Dropped a move from the opponent: ") + QString::fromStdString(*problem);
}

void GameCenterManager::handleReceivedMessage(const GameMessage &message)
{
    // A move from the other device is checked against the local board before anything changes.
    const bool playsMove = message.move
        && (message.messageType == MessageType::move
            || (message.gameState && message.gameState->isGameOver.value_or(false)));
    if (playsMove) {
        if (const auto problem = remoteMoveProblem(*message.move)) {
            console::print(*problem);
            return;
        }
    }

    if (message.messageType == MessageType::gameState) {
        handleGameState(message);
        return;
    }
    if (!message.move) {
        followPass(message.gameState);
        return;
    }
    applyRemoteMove(*message.move);
    if (message.gameState && message.gameState->isGameOver.value_or(false))
        scheduleGameOver();
}

void GameCenterManager::handleGameState(const GameMessage &message)
{
    if (!message.gameState)
        return;
    const GameState &state = *message.gameState;
    if (state.isPaused)
        setIsPaused(*state.isPaused);
    if (state.isGameOver.value_or(false)) {
        if (!message.move)
            return;
        // The peer's last move, played apart from applyRemoteMove: the game ends with it and the
        // result card follows, so the board only has to reach its final position. No conversion is
        // heard, felt or animated, and no turn time starts for a turn that never comes.
        const CellState local = m_currentPlayer;
        setCurrentPlayer(opponentOf(local));
        setLocalTurn(true);
        if (m_board)
            playRemoteMove(*m_board, *message.move, m_currentPlayer);
        setCurrentPlayer(opponentOf(m_currentPlayer));
        scheduleGameOver();
    }
    if (m_currentPlayer == CellState::initial)
        assignSides(state.priority);
    if (state.goneToBackground) {
        const quint64 generation = m_matchGeneration;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_matchGeneration)
                    setConnectionLost(true);
            },
            Qt::QueuedConnection);
    }
    if (std::exchange(m_otherPriority, state.priority) != state.priority)
        emit prioritiesChanged();
}

void GameCenterManager::assignSides(qint64 opponentPriority)
{
    if (opponentPriority == m_priority) {
        // Both devices see the same tie, so both roll again and send a new opening message; sides are
        // assigned when the new priorities differ.
        console::print(QStringLiteral("Both sides rolled the same priority; rolling again"));
        openMatch();
        return;
    }
    const bool localFirst = opponentPriority < m_priority;
    setCurrentPlayer(localFirst ? CellState::player1 : CellState::player2);
    setOtherPlayerPlaying(!localFirst);
    setCurrentlyPlaying(localFirst);
}

void GameCenterManager::setLocalTurn(bool local)
{
    setOtherPlayerPlaying(!local);
    setCurrentlyPlaying(local);
}

// Each side passes the turn on its own clock, and the two clocks end up to a second apart. A pass
// says whose turn its sender now believes it is; following it keeps the two sides agreed, and a
// fresh turn time keeps our clock from passing the same turn a second time.
void GameCenterManager::followPass(const std::optional<GameState> &state)
{
    if (!state || !state->currentlyPlaying || m_currentPlayer == CellState::initial || m_isGameOver)
        return;
    const bool local = !*state->currentlyPlaying;
    if (local == m_currentlyPlaying && local != m_otherPlayerPlaying)
        return;
    // The peer gave up a turn that began here only moments ago: it passed before our last move
    // reached it, and that move has already handed the turn back to it. Our own clock passes the
    // turn if the peer really lets it run out.
    if (local && m_remainingTime > turnSeconds / 2)
        return;
    setLocalTurn(local);
    setRemainingTime(turnSeconds);
}

void GameCenterManager::scheduleGameOver()
{
    const quint64 generation = m_matchGeneration;
    Scheduler::shared().after(gameOverDelaySeconds, this, [this, generation] {
        // A game over for a match already left would end the next game before it starts.
        if (generation == m_matchGeneration)
            setIsGameOver(true);
    });
}

// A move in a running game: the player sees and hears the opponent's conversions and gets a full turn.
// The game-over message's last move is played apart (handleGameState), without either.
void GameCenterManager::applyRemoteMove(const CodableMove &move)
{
    if (const auto problem = remoteMoveProblem(move)) {
        console::print(*problem);
        return;
    }
    // The opponent's colour is current for the length of the move only; nothing runs in between.
    setCurrentPlayer(opponentOf(m_currentPlayer));
    // The peer has moved, so the turn is ours, whatever our clock did while the move travelled (it
    // may have passed the turn to us already).
    setLocalTurn(true);
    if (m_board) {
        // Checked once more as it is played: the flag changes above have run their listeners.
        const auto converted = playRemoteMove(*m_board, move, m_currentPlayer).value_or(std::vector<Cell> {});
        if (!converted.empty()) {
            if (m_conversionFeedback)
                m_conversionFeedback();
            for (const auto &cell : converted) {
                m_convertedCells.append({ cell.row, cell.col, m_currentPlayer });
                m_previouslyConvertedCells.append({ cell.row, cell.col, m_currentPlayer });
            }
            emit convertedCellsChanged();
            emit previouslyConvertedCellsChanged();
        }
    }
    setCurrentPlayer(opponentOf(m_currentPlayer));
    setRemainingTime(turnSeconds);
}

void GameCenterManager::handleConnectionState(
    const gameservice::Player &player, gameservice::ConnectionState state)
{
    switch (state) {
    case gameservice::ConnectionState::disconnected:
        console::print(player.displayName + QStringLiteral(" disconnected"));
        setConnectionLost(true);
        return;
    case gameservice::ConnectionState::connected:
        console::print(player.displayName + QStringLiteral(" connected"));
        return;
    case gameservice::ConnectionState::unknown:
        console::print(QStringLiteral("Unknown state for player ") + player.displayName);
        return;
    }
    console::print(QStringLiteral("A new, unknown state was added"));
}

// Sign-in and invitations.

void GameCenterManager::handleAuthentication(
    const gameservice::SignInViewController *viewController, const std::optional<gameservice::Error> &error)
{
    if (auto *player = localPlayer(); player && player->isAuthenticated()) {
        player->registerListener(this);
        setIsUserAuthenticated(true);
        setSignInFailure(std::nullopt);
        emit signedIn();
        return;
    }
    if (viewController)
        return; // the service's own sign-in screen is never shown
    if (error) {
        console::print(QStringLiteral("Authentication failed: ") + error->description);
        setSignInFailure(error->reason);
    }
}

void GameCenterManager::playerDidAcceptInvite(const gameservice::Player &, const gameservice::Invite &invite)
{
    m_invite = invite;
    emit inviteChanged();
}
