/*
 * Drives one game screen. It builds the board from its setup values, owns the touch input,
 * countdown and card objects, and links them to the shared match manager. Whether the board takes
 * touches is recomputed from the appearance, countdown, game-over and card flags whenever one of
 * them changes, and offline the manager's pause flag follows the same flags. A finished move from
 * the input passes the turn, sends the move to the peer, schedules the computer's reply or ends
 * the game. handleAppear and handleDisappear bracket each visit to the screen and reset the
 * manager's shared state.
 */
#include "game/GameController.h"

#include "model/Board.h"
#include "game/BoardInput.h"
#include "game/CountDown.h"
#include "game/LevelProgress.h"
#include "game/PauseMenu.h"
#include "game/PieceArt.h"
#include "game/ResultOverlay.h"
#include "game/ScreenRules.h"
#include "match/GameCenterManager.h"
#include "platform/ApplicationActivity.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "services/sound/SoundManager.h"


GameController::GameController(QObject *parent)
    : QObject(parent)
    , m_input(new BoardInput(this))
    , m_countDown(new CountDown(this))
    , m_art(new PieceArt(this))
    , m_pauseMenu(new PauseMenu(this))
    , m_result(new ResultOverlay(this))
    , m_remainingTime(GameCenterManager::turnSeconds)
{
    m_input->setOnMoveCompleted([this](const Move &move) { handleMoveCompleted(move); });
    // The end of the countdown only hides it on the manager. The visibility watch then recomputes
    // whether the board is in play.
    m_countDown->setOnFinished([this] {
        if (m_manager)
            m_manager->setIsCountDownVisible(false);
    });
}

GameController::~GameController()
{
    watchBackground(false);
}

// The old board is destroyed when the new one replaces it, and its connections go with it, so the
// new board's signals are connected afresh here.
void GameController::setup(GameType gameType, int rows, int cols, std::vector<Cell> obstacles)
{
    m_gameType = gameType;
    m_rows = rows;
    m_cols = cols;
    m_obstacles = std::move(obstacles);
    m_board = std::make_unique<Board>(rows, cols, gameType, m_obstacles);
    m_input->setBoard(m_board.get());
    m_input->setGameType(gameType);
    m_art->setCellCount(rows * cols);
    // handleGameOver acts only when the board reports a game that is over.
    connect(m_board.get(), &Board::gameOverChanged, this, [this] { handleGameOver(m_board->gameOver()); });
    connect(m_board.get(), &Board::piecesChanged, this, &GameController::countsChanged);
    connect(m_board.get(), &Board::boardReset, this, &GameController::countsChanged);
    emit setupChanged();
    emit boardChanged();
    emit countsChanged();
}

// Builds the board from the stored properties only when no board exists yet.
void GameController::componentComplete()
{
    if (!m_board)
        setup(m_gameType, m_rows, m_cols, m_obstacles);
}

void GameController::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
    // Connections to the previous manager are dropped first, so its signals no longer reach this
    // screen.
    for (const auto &watch : std::as_const(m_matchWatches))
        disconnect(watch);
    m_matchWatches.clear();
    m_manager = manager;
    m_input->setGameCenterManager(manager);
    m_art->setGameCenterManager(manager);
    watchMatchState();
    followRemainingTime();
    updateBoardInPlay();
    emit gameCenterManagerChanged();
    emit turnChanged();
    emit namesChanged();
}

void GameController::setGameTypeIdentity(int value)
{
    // Identities run from 1 to 4, ai through tutorial, and any other value is ignored. For
    // example, 3 becomes GameType::multiplayer.
    if (value < identity(GameType::ai) || value > identity(GameType::tutorial))
        return;
    m_gameType = static_cast<GameType>(value - 1);
    emit setupChanged();
}

void GameController::setRows(int rows)
{
    // Rows, cols and obstacles are only stored here; the board is built from them by setup alone.
    m_rows = rows;
    emit setupChanged();
}

void GameController::setCols(int cols)
{
    m_cols = cols;
    emit setupChanged();
}

QVariantList GameController::obstacleList() const
{
    return Board::toVariantList(m_obstacles);
}

void GameController::setObstacleList(const QVariantList &obstacles)
{
    m_obstacles.clear();
    for (const QVariant &entry : obstacles) {
        // Each entry is read as a map with row and col keys; a missing key reads as 0.
        const QVariantMap cell = entry.toMap();
        m_obstacles.push_back({ cell.value(QStringLiteral("row")).toLongLong(),
            cell.value(QStringLiteral("col")).toLongLong() });
    }
    emit setupChanged();
}

void GameController::watchMatchState()
{
    if (!m_manager)
        return;
    m_matchWatches << connect(m_manager, &GameCenterManager::connectionLostChanged, this,
        [this] { handleConnectionLost(m_manager->connectionLost()); });
    // Each change of the manager's clock both mirrors the time onto this screen and checks for a
    // timeout at zero.
    m_matchWatches << connect(m_manager, &GameCenterManager::remainingTimeChanged, this, [this] {
        followRemainingTime();
        handleTurnTimeout(m_manager->remainingTime());
    });
    m_matchWatches << connect(m_manager, &GameCenterManager::isCountDownVisibleChanged, this, [this] {
        // The countdown starts only when the flag turns on while the screen is shown. Any other
        // change only recomputes whether the board is in play.
        if (m_appeared && m_manager->isCountDownVisible())
            beginCountdown();
        updateBoardInPlay();
    });
    // Any change in whose turn it is refreshes the turn marks.
    for (auto signal : { &GameCenterManager::currentPlayerChanged,
             &GameCenterManager::currentlyPlayingChanged, &GameCenterManager::otherPlayerPlayingChanged })
        m_matchWatches << connect(m_manager, signal, this, &GameController::turnChanged);
    // The screen of a new match comes up before the priorities that place the names are known.
    for (auto signal : { &GameCenterManager::otherPlayerChanged,
             &GameCenterManager::isUserAuthenticatedChanged, &GameCenterManager::prioritiesChanged })
        m_matchWatches << connect(m_manager, signal, this, &GameController::namesChanged);
}

void GameController::setShowPauseMenu(bool value)
{
    // The card setters do nothing when the value is unchanged. The pause and win cards also
    // resettle the manager's pause flag; the alert does not.
    if (m_showPauseMenu == value)
        return;
    m_showPauseMenu = value;
    emit showPauseMenuChanged();
    updateBoardInPlay();
    settlePauseFlag();
}

void GameController::setShowWinMenu(bool value)
{
    if (m_showWinMenu == value)
        return;
    m_showWinMenu = value;
    emit showWinMenuChanged();
    updateBoardInPlay();
    settlePauseFlag();
}

void GameController::setShowAlert(bool value)
{
    if (m_showAlert == value)
        return;
    m_showAlert = value;
    emit showAlertChanged();
    updateBoardInPlay();
}

void GameController::setGameOver(bool value)
{
    // Unlike the card setters, this setter re-runs its updates even when the value is unchanged.
    m_gameOver = value;
    updateBoardInPlay();
    settlePauseFlag();
}

void GameController::settlePauseFlag()
{
    // A game on this device stands still exactly while it is over or one of its cards is up,
    // whatever order the player, the window and the game's end came in. Online the peer's clock
    // runs on, so ours does too. A screen that has been left no longer speaks for the match state.
    if (!m_manager || !m_appeared || isOnline())
        return;
    m_manager->setIsPaused(m_gameOver || m_showPauseMenu || m_showWinMenu);
}

void GameController::updateBoardInPlay()
{
    // Every condition must hold for the board to be in play. During the countdown, for example,
    // the board is out of play even with no card up.
    const bool inPlay = m_appeared && m_manager && m_board && !m_manager->isCountDownVisible() && !m_gameOver
        && !m_showPauseMenu && !m_showWinMenu && !m_showAlert;
    // The input is told, and the signal fires, only on an actual change, so a finger held down is
    // dropped once.
    if (inPlay == m_boardInPlay)
        return;
    m_boardInPlay = inPlay;
    m_input->setInPlay(inPlay);
    emit boardInPlayChanged();
}

void GameController::followRemainingTime()
{
    // A screen on its way out keeps the time it showed: the match state's clock is the next game's.
    if (m_left || !m_manager || m_remainingTime == m_manager->remainingTime())
        return;
    m_remainingTime = m_manager->remainingTime();
    emit remainingTimeChanged();
}

int GameController::turnSeconds()
{
    return GameCenterManager::turnSeconds;
}

void GameController::setShowOverLay(bool value)
{
    if (m_showOverLay == value)
        return;
    m_showOverLay = value;
    emit showOverLayChanged();
}

int GameController::playerOneCount() const
{
    // Both counts read 0 while no board exists.
    return m_board ? m_board->pieceCounts().player1 : 0;
}

int GameController::playerTwoCount() const
{
    return m_board ? m_board->pieceCounts().player2 : 0;
}

CellState GameController::winner() const
{
    return screenrules::winner(playerOneCount(), playerTwoCount());
}

bool GameController::playerOneTurnShown() const
{
    return m_manager
        && screenrules::isPlayerOneTurnShown(m_manager->currentPlayer(), m_manager->otherPlayerPlaying());
}

bool GameController::playerTwoTurnShown() const
{
    return m_manager
        && screenrules::isPlayerTwoTurnShown(m_manager->currentPlayer(), m_manager->otherPlayerPlaying());
}

int GameController::timeBarFill() const
{
    if (!m_manager)
        return static_cast<int>(screenrules::BarFill::none);
    return static_cast<int>(
        screenrules::timeBarFill(m_gameType, m_manager->currentlyPlaying(), m_manager->currentPlayer()));
}

QString GameController::redName() const
{
    if (!m_manager)
        return {};
    // Each name getter works out both names from the local and peer names and the two priorities,
    // then keeps its own side.
    return screenrules::sideNames(m_manager->localPlayerName(), m_manager->otherPlayerName(),
        m_manager->priority(), m_manager->otherPriority())
        .red;
}

QString GameController::blueName() const
{
    if (!m_manager)
        return {};
    return screenrules::sideNames(m_manager->localPlayerName(), m_manager->otherPlayerName(),
        m_manager->priority(), m_manager->otherPriority())
        .blue;
}

void GameController::handleAppear()
{
    if (!m_board)
        componentComplete();
    if (!m_manager)
        return;
    // The level of an ai game is taken only on the step into view, not on a repeated appear call
    // while already shown.
    if (!m_appeared && m_gameType == GameType::ai)
        m_boardLevel = gameLevelFromRaw(m_manager->currentLevel());
    m_appeared = true;
    m_left = false;
    m_manager->startTurnTimer(m_gameType);
    m_manager->setRemainingTime(GameCenterManager::turnSeconds);
    m_manager->setBoard(m_board.get());
    // A new game (also the next level) starts without conversions left from the one before.
    m_manager->clearPendingConversions();
    m_manager->setIsQuitGame(false);
    SoundManager::shared().setMusicVolume(inGameMusicVolume);
    m_manager->setIsPaused(false);
    watchBackground(true);
    // An already visible countdown is started directly; otherwise the flag is raised and the
    // visibility watch starts it.
    if (m_manager->isCountDownVisible())
        beginCountdown();
    else
        m_manager->setIsCountDownVisible(true); // the watch starts the countdown
    followRemainingTime();
    updateBoardInPlay();
    emit namesChanged();
}

void GameController::handleDisappear()
{
    // Leaving resets the manager for the next game: not paused, not over, player1 to move, a full
    // turn, quit set and no pending conversions. m_left is set before the time is reset, so
    // followRemainingTime keeps the time this screen showed, and handleTurnTimeout ignores the
    // change because m_appeared is already false.
    if (!m_appeared)
        return;
    m_appeared = false;
    m_left = true;
    updateBoardInPlay();
    watchBackground(false);
    if (!m_manager)
        return;
    m_manager->setIsPaused(false);
    m_manager->setIsGameOver(false);
    m_manager->setCurrentPlayer(CellState::player1);
    m_manager->setRemainingTime(GameCenterManager::turnSeconds);
    m_manager->setIsQuitGame(true);
    m_manager->clearPendingConversions();
    SoundManager::shared().setMusicVolume(1.0);
}

void GameController::beginCountdown()
{
    m_countDown->startCountdown();
    Scheduler::shared().after(countdownSoundDelay, this, [] { SoundManager::shared().playCountdown(); });
}

void GameController::watchBackground(bool on)
{
    // Any earlier watch is dropped first, so repeated calls keep at most one connection.
    disconnect(m_backgroundWatch);
    if (!on)
        return;
    // The match state's source, so that a screen and the match it plays in agree on when the
    // application was put away.
    ApplicationActivity *activity = m_manager ? m_manager->activity() : &ApplicationActivity::shared();
    if (activity) {
        m_backgroundWatch = connect(
            activity, &ApplicationActivity::enteredBackground, this, &GameController::pauseForBackground);
    }
}

// Callers make sure a board exists before calling this. Example: player1 has five pieces but every
// one is boxed in, so hasValidMoves(player1) is false and the game ends even though both sides
// still have pieces.
bool GameController::gameGoesOn() const
{
    const PieceCounts counts = m_board->pieceCounts();
    return counts.player1 > 0 && counts.player2 > 0 && m_board->hasValidMoves(CellState::player1)
        && m_board->hasValidMoves(CellState::player2);
}

void GameController::recordConversions(const std::vector<Cell> &converted, CellState byPlayer)
{
    for (const Cell &cell : converted)
        m_manager->appendConvertedCell({ cell.row, cell.col, byPlayer });
}

void GameController::handleMoveCompleted(const Move &move)
{
    if (!m_manager || !m_board)
        return;
    if (gameGoesOn()) {
        // Online only the two playing flags swap and currentPlayer is left as it is. In the other
        // game types the mover toggles.
        if (m_gameType == GameType::multiplayer) {
            passOnlineTurnFlags();
            send(moveMessage(CodableMove::from(move), m_manager->isPaused(), m_manager->currentPlayer(),
                     m_manager->priority()),
                QStringLiteral("Failed to send move:  "));
            m_manager->setRemainingTime(GameCenterManager::turnSeconds);
            return;
        }
        togglePlayerToMove();
        m_manager->setRemainingTime(GameCenterManager::turnSeconds);
        SoundManager::shared().playMove();
        // In an ai game, player2 to move means the computer replies after computerDelay.
        if (m_gameType == GameType::ai && m_manager->currentPlayer() == CellState::player2)
            scheduleComputerTurn();
        return;
    }
    // Only ai games play the end sound here.
    if (m_gameType == GameType::ai)
        Scheduler::shared().after(endSoundDelay, this, [this] { playEndSound(); });
    // Built in every game type; without a match it goes nowhere.
    send(gameOverMessage(CodableMove::from(move), m_manager->currentPlayer(), m_manager->currentlyPlaying(),
             m_manager->priority()),
        QStringLiteral("Failed to send game over status:  "));
    endGame();
}

void GameController::scheduleComputerTurn()
{
    // The generation captured now is compared when the timer fires. restartGame increments it, so
    // a reply scheduled for a finished game is dropped.
    const quint64 generation = m_gameGeneration;
    Scheduler::shared().after(computerDelay, this, [this, generation] {
        if (generation == m_gameGeneration)
            playAITurn();
    });
}

void GameController::playAITurn()
{
    if (!m_manager || !m_board)
        return;
    const std::optional<std::vector<Cell>> converted = m_board->aiMove();
    // Without a result nothing is recorded and the turn is not handed back.
    if (!converted)
        return;
    if (!converted->empty()) {
        recordConversions(*converted, m_manager->currentPlayer());
        SoundManager::shared().playConvert();
    }
    // After the computer has moved, the turn is set straight to player1 rather than toggled.
    if (gameGoesOn()) {
        m_manager->setCurrentPlayer(CellState::player1);
        m_manager->setRemainingTime(GameCenterManager::turnSeconds);
        SoundManager::shared().playMove();
        return;
    }
    Scheduler::shared().after(endSoundDelay, this, [this] { playEndSound(); });
    endGame();
}

void GameController::handleTurnTimeout(int remainingTime)
{
    // Acts only at exactly zero and only on a shown screen. In an ai game the turn toggles and a
    // computer move is scheduled, whichever side ran out of time. Online the turn passes to the
    // peer with a pass message. In other game types the clock is left at zero.
    if (remainingTime != 0 || !m_manager || !m_appeared)
        return;
    if (m_gameType == GameType::ai) {
        m_manager->setRemainingTime(GameCenterManager::turnSeconds);
        m_input->setSelectedCell(std::nullopt);
        togglePlayerToMove();
        scheduleComputerTurn();
    } else if (m_gameType == GameType::multiplayer) {
        m_manager->setRemainingTime(GameCenterManager::turnSeconds);
        passOnlineTurnFlags();
        send(passMessage(m_manager->isPaused(), m_manager->currentPlayer(), m_manager->currentlyPlaying(),
                 m_manager->priority()),
            QStringLiteral("Failed to send move:  "));
    }
}

void GameController::passOnlineTurnFlags()
{
    // Both flags flip together, handing the turn between this device and the peer.
    m_manager->setOtherPlayerPlaying(!m_manager->otherPlayerPlaying());
    m_manager->setCurrentlyPlaying(!m_manager->currentlyPlaying());
}

void GameController::send(const GameMessage &message, const QString &failureLine)
{
    m_manager->sendMessage(message, failureLine);
}

void GameController::handleGameOver(bool gameOver)
{
    if (!gameOver || !m_manager)
        return;
    // Progress is saved only when an ai game ends with more player1 pieces. A draw or a loss still
    // ends the game and shows the win card.
    if (m_gameType == GameType::ai && playerOneCount() > playerTwoCount())
        updateProgressAfterWin();
    endGame();
    setShowWinMenu(true);
}

void GameController::endGame()
{
    // The manager is paused here in every game type, also online, where settlePauseFlag leaves the
    // pause flag alone.
    m_manager->setIsGameOver(true);
    m_manager->setIsPaused(true);
    setGameOver(true);
}

void GameController::updateProgressAfterWin()
{
    // Only a game whose level was known when the screen appeared updates progress.
    if (!m_boardLevel)
        return;
    // Stored values that cannot be read fall back to the first level and the first bundle.
    const auto achieved = gameLevelFromRaw(m_manager->achievedLevel()).value_or(GameLevel::level1_1);
    const auto bundle = gameLevelBundleFromRaw(m_manager->currentBundle()).value_or(GameLevelBundle::bundle1);
    const LevelProgress progress = progressAfterWin(*m_boardLevel, achieved, bundle);
    m_manager->setAchievedLevel(rawValue(progress.achievedLevel));
    if (progress.writtenAchievedLevel)
        SettingsStore::shared().setInteger(settingskeys::achievedLevel, *progress.writtenAchievedLevel);
    m_manager->setCurrentBundle(rawValue(progress.currentBundle));
    if (progress.writtenBundle)
        SettingsStore::shared().setInteger(settingskeys::currentBundle, *progress.writtenBundle);
    // When there is no next level, 0 is stored.
    m_manager->setCurrentLevel(progress.currentLevel ? rawValue(*progress.currentLevel) : 0);
}

void GameController::playEndSound()
{
    // A tie plays the losing sound.
    if (playerOneCount() > playerTwoCount())
        SoundManager::shared().playVictory();
    else
        SoundManager::shared().playLose();
}

void GameController::handleConnectionLost(bool connectionLost)
{
    // The alert opens only in online games, and a repeated loss of connection does not reopen it
    // while it is up.
    if (!connectionLost || m_gameType != GameType::multiplayer || m_showAlert)
        return;
    setShowAlert(true);
}

void GameController::acknowledgeDisconnect()
{
    setShowAlert(false);
    if (m_manager)
        m_manager->leaveMatch();
}

void GameController::pauseForBackground()
{
    // Only a running game is interrupted: once it is over, or while a card or the alert is up,
    // there is nothing to stop and the card on screen stays the one the player sees on return.
    if (!m_manager || !m_appeared || m_gameOver || m_showPauseMenu || m_showWinMenu || m_showAlert)
        return;
    // Online the card opens as the pause button opens it: the game runs on, as the peer's does.
    setShowPauseMenu(true);
}

void GameController::togglePause()
{
    // The button is there only while the game runs; a finished game has nothing to pause.
    if (!m_manager || m_gameOver || m_showWinMenu)
        return;
    setShowPauseMenu(!m_showPauseMenu);
}

void GameController::closePauseCard()
{
    if (!m_showPauseMenu)
        return;
    setShowPauseMenu(false);
}

void GameController::startResultDimming()
{
    // This timer has this screen as its context, unlike the music's return in endResultDimming.
    Scheduler::shared().after(dimmingDelay, this, [this] {
        setShowOverLay(true);
        SoundManager::shared().stopMusic();
    });
}

void GameController::endResultDimming()
{
    setShowOverLay(false);
    // The music comes back also when the player has left for the map meanwhile.
    Scheduler::shared().after(quietMusicDelay, nullptr, [] { SoundManager::shared().playMusicQuietly(); });
}

void GameController::togglePlayerToMove()
{
    if (!m_manager)
        return;
    // Any player other than player1 becomes player1.
    m_manager->setCurrentPlayer(
        m_manager->currentPlayer() == CellState::player1 ? CellState::player2 : CellState::player1);
}

void GameController::restartGame()
{
    // The generation is bumped first, so a computer move already scheduled for the finished game
    // is dropped. The manager's own game-over flag is not reset here.
    ++m_gameGeneration;
    setGameOver(false);
    if (m_board)
        m_board->resetBoard();
    if (!m_manager)
        return;
    m_manager->clearPendingConversions();
    m_manager->setCurrentPlayer(CellState::player1);
    m_manager->setRemainingTime(GameCenterManager::turnSeconds);
}
