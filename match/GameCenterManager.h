#pragma once

#include "model/Board.h"
#include "match/ConvertedCell.h"
#include "platform/ApplicationActivity.h"
#include "platform/Scheduler.h"
#include "platform/gameservice/GameService.h"
#include "protocol/GameMessage.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The match state shared by the game, map, tutorial and menu screens: the state of the game on
// screen (turn, turn time, pause, countdown, game over, conversions to animate), online play (sign-in,
// the match and its opponent, the local side, the priorities, the disconnect flag), the player's level
// progress and the navigation path. One instance lives for the whole run.
class GameCenterManager : public QObject,
                          public gameservice::MatchDelegate,
                          public gameservice::LocalPlayerListener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The match state is made once at start-up.")

    Q_PROPERTY(bool isCountDownVisible READ isCountDownVisible WRITE setIsCountDownVisible NOTIFY
            isCountDownVisibleChanged)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setIsPaused NOTIFY isPausedChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver WRITE setIsGameOver NOTIFY isGameOverChanged)
    // The raw value of the cell state.
    Q_PROPERTY(
        int currentPlayer READ currentPlayerValue WRITE setCurrentPlayerValue NOTIFY currentPlayerChanged)
    Q_PROPERTY(
        bool currentlyPlaying READ currentlyPlaying WRITE setCurrentlyPlaying NOTIFY currentlyPlayingChanged)
    Q_PROPERTY(bool otherPlayerPlaying READ otherPlayerPlaying WRITE setOtherPlayerPlaying NOTIFY
            otherPlayerPlayingChanged)
    Q_PROPERTY(int remainingTime READ remainingTime WRITE setRemainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(bool isQuitGame READ isQuitGame WRITE setIsQuitGame NOTIFY isQuitGameChanged)
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool isMatchmakingPresented READ isMatchmakingPresented WRITE setIsMatchmakingPresented NOTIFY
            isMatchmakingPresentedChanged)
    Q_PROPERTY(bool connectionLost READ connectionLost WRITE setConnectionLost NOTIFY connectionLostChanged)
    // Entries are maps with "row", "col" and "byPlayer".
    Q_PROPERTY(QVariantList convertedCells READ convertedCellsList NOTIFY convertedCellsChanged)
    Q_PROPERTY(QVariantList previouslyConvertedCells READ previouslyConvertedCellsList NOTIFY
            previouslyConvertedCellsChanged)
    Q_PROPERTY(bool hasInvite READ hasInvite NOTIFY inviteChanged)
    // Levels are numbered 1 to 21 and maps 1 to 3; a current level of 0 means none.
    Q_PROPERTY(int achievedLevel READ achievedLevel WRITE setAchievedLevel NOTIFY achievedLevelChanged)
    Q_PROPERTY(int currentLevel READ currentLevel WRITE setCurrentLevel NOTIFY currentLevelChanged)
    Q_PROPERTY(int currentBundle READ currentBundle WRITE setCurrentBundle NOTIFY currentBundleChanged)
    Q_PROPERTY(bool isUserAuthenticated READ isUserAuthenticated WRITE setIsUserAuthenticated NOTIFY
            isUserAuthenticatedChanged)
    Q_PROPERTY(bool isMatched READ isMatched WRITE setIsMatched NOTIFY isMatchedChanged)
    Q_PROPERTY(QString localPlayerName READ localPlayerName NOTIFY isUserAuthenticatedChanged)
    Q_PROPERTY(QString otherPlayerName READ otherPlayerName NOTIFY otherPlayerChanged)
    // The board of the game on screen; the game screen sets it when it appears.
    Q_PROPERTY(Board *board READ board WRITE setBoard NOTIFY boardChanged)

public:
    // The length of a turn in games against the computer and online.
    static constexpr int turnSeconds = 15;

    explicit GameCenterManager(CellState currentPlayer, QObject *parent = nullptr);
    ~GameCenterManager() override;

    bool isCountDownVisible() const { return m_isCountDownVisible; }
    void setIsCountDownVisible(bool value);
    bool isPaused() const { return m_isPaused; }
    void setIsPaused(bool value);
    bool isGameOver() const { return m_isGameOver; }
    void setIsGameOver(bool value);
    CellState currentPlayer() const { return m_currentPlayer; }
    void setCurrentPlayer(CellState player);
    int currentPlayerValue() const { return rawValue(m_currentPlayer); }
    void setCurrentPlayerValue(int raw);
    bool currentlyPlaying() const { return m_currentlyPlaying; }
    void setCurrentlyPlaying(bool value);
    bool otherPlayerPlaying() const { return m_otherPlayerPlaying; }
    void setOtherPlayerPlaying(bool value);
    int remainingTime() const { return m_remainingTime; }
    void setRemainingTime(int seconds);
    bool isQuitGame() const { return m_isQuitGame; }
    void setIsQuitGame(bool value);
    bool isMatchmakingPresented() const { return m_isMatchmakingPresented; }
    void setIsMatchmakingPresented(bool value);
    bool connectionLost() const { return m_connectionLost; }
    void setConnectionLost(bool value);
    bool isUserAuthenticated() const { return m_isUserAuthenticated; }
    // Why the last sign-in failed, until one succeeds; none before the first answer.
    std::optional<gameservice::Error::Reason> signInFailure() const { return m_signInFailure; }
    void setIsUserAuthenticated(bool value);
    bool isMatched() const { return m_isMatched; }
    void setIsMatched(bool value);

    // Navigation: an empty path shows the menu; screens push values and pop them.
    QVariantList path() const { return m_path; }
    void setPath(const QVariantList &path);
    // Closes every screen over the menu.
    void goHome();
    Q_INVOKABLE void pushPath(const QVariant &value);
    Q_INVOKABLE void popPath();

    // Conversions whose animation is still to be played, and the record of every conversion.
    const QList<ConvertedCell> &convertedCells() const { return m_convertedCells; }
    const QList<ConvertedCell> &previouslyConvertedCells() const { return m_previouslyConvertedCells; }
    QVariantList convertedCellsList() const;
    QVariantList previouslyConvertedCellsList() const;
    void appendConvertedCell(const ConvertedCell &cell);
    // A cell view calls this when the conversion animation of its cell has ended.
    Q_INVOKABLE void removeConvertedCell(qint64 row, qint64 col, int byPlayer);
    Q_INVOKABLE bool isPendingConversion(qint64 row, qint64 col) const;
    // Drops every conversion still to be animated (a new game, a replay, leaving the screen); the
    // record of all conversions stays.
    void clearPendingConversions();

    int achievedLevel() const { return m_achievedLevel; }
    void setAchievedLevel(int level);
    int currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level);
    int currentBundle() const { return m_currentBundle; }
    void setCurrentBundle(int bundle);

    const std::optional<gameservice::Invite> &invite() const { return m_invite; }
    bool hasInvite() const { return m_invite.has_value(); }
    std::optional<gameservice::MatchRequest> &matchRequest() { return m_matchRequest; }
    // The game service this match state signs in, matches and names its player with: the
    // process-wide one unless another is set (several copies of the game inside one process).
    gameservice::GameService *gameService() const;
    void setGameService(gameservice::GameService *service) { m_gameService = service; }
    gameservice::LocalPlayer *localPlayer() const;
    QString localPlayerName() const;
    const std::optional<gameservice::Player> &otherPlayer() const { return m_otherPlayer; }
    QString otherPlayerName() const;
    qint64 priority() const { return m_priority; }
    qint64 otherPriority() const { return m_otherPriority; }

    // The current match; every assignment runs the match rule.
    const std::shared_ptr<gameservice::Match> &match() const { return m_match; }
    void setMatch(std::shared_ptr<gameservice::Match> match);

    // The board of the game on screen, on which remote moves are played. Not owned: the screen owns
    // its board, and a board that goes away leaves none here.
    Board *board() const { return m_board; }
    void setBoard(Board *board);

    // Turn timer: one tick a second for a game of `type` until the next start.
    void startTurnTimer(GameType type);
    void tickTurnTimer(GameType type);

    // Where this match state and the game screens playing in it learn that the application was put
    // away or came back: the application's source unless another is set (several copies of the
    // game inside one process).
    ApplicationActivity *activity() const { return m_activity; }
    void setActivity(ApplicationActivity *activity);

    // The activity's changes (or called directly); the background timer sends the background notice
    // after 3 s away.
    void appWillResignActive();
    void appDidBecomeActive();
    virtual void startBackgroundTimer();
    void sendBackgroundMessage();
    bool isBackgroundTimerPending() const;

    // Online play.
    virtual void startMatch(std::shared_ptr<gameservice::Match> match);
    Q_INVOKABLE virtual void leaveMatch();
    void handleReceivedMessage(const GameMessage &message);
    virtual void applyRemoteMove(const CodableMove &move);
    void handleConnectionState(const gameservice::Player &player, gameservice::ConnectionState state);
    // Encodes and sends to every player of the match; a failed send prints `failureLine` followed
    // by the error. Returns whether the data left.
    bool sendMessage(const GameMessage &message, const QString &failureLine);

    // The local player's sign-in result.
    void handleAuthentication(const gameservice::SignInViewController *viewController,
        const std::optional<gameservice::Error> &error);

    // gameservice::MatchDelegate (any thread)
    void matchDidReceiveData(gameservice::Match *match, const QByteArray &data,
        const gameservice::Player &fromRemotePlayer) override;
    void matchPlayerDidChangeConnectionState(gameservice::Match *match, const gameservice::Player &player,
        gameservice::ConnectionState state) override;
    // gameservice::LocalPlayerListener
    void playerDidAcceptInvite(const gameservice::Player &player, const gameservice::Invite &invite) override;

    // Seams for tests: where priorities come from, and the sound and haptic feedback of a conversion.
    void setPriorityRoll(std::function<qint64()> roll) { m_rollPriority = std::move(roll); }
    void setConversionFeedback(std::function<void()> feedback) { m_conversionFeedback = std::move(feedback); }

signals:
    void isCountDownVisibleChanged();
    void isPausedChanged();
    void isGameOverChanged();
    void currentPlayerChanged();
    void currentlyPlayingChanged();
    void otherPlayerPlayingChanged();
    void remainingTimeChanged();
    void isQuitGameChanged();
    void pathChanged();
    void isMatchmakingPresentedChanged();
    void connectionLostChanged();
    void convertedCellsChanged();
    void previouslyConvertedCellsChanged();
    void inviteChanged();
    void achievedLevelChanged();
    void currentLevelChanged();
    void currentBundleChanged();
    void isUserAuthenticatedChanged();
    // Each successful sign-in, the first and every one after a lost connection.
    void signedIn();
    void signInFailureChanged();
    void isMatchedChanged();
    void otherPlayerChanged();
    // `priority` or `otherPriority` changed (they decide which side shows which player's name).
    void prioritiesChanged();
    void matchChanged();
    void boardChanged();

private:
    void setSignInFailure(std::optional<gameservice::Error::Reason> reason);
    // Whether a message or state change queued for `generation` still belongs to the current match.
    bool isCurrent(quint64 generation, const gameservice::Match *match) const;
    void handleGameState(const GameMessage &message);
    void assignSides(qint64 opponentPriority);
    void openMatch();
    // Whether it is the local side's turn, in both turn flags.
    void setLocalTurn(bool local);
    void followPass(const std::optional<GameState> &state);
    void scheduleGameOver();
    std::optional<QString> remoteMoveProblem(const CodableMove &move) const;

    bool m_isCountDownVisible = true;
    bool m_isPaused = false;
    bool m_isGameOver = false;
    CellState m_currentPlayer;
    bool m_currentlyPlaying = false;
    bool m_otherPlayerPlaying = false;
    int m_remainingTime = turnSeconds;
    bool m_isQuitGame = false;
    QVariantList m_path;
    bool m_isMatchmakingPresented = false;
    bool m_connectionLost = false;
    QList<ConvertedCell> m_convertedCells;
    QList<ConvertedCell> m_previouslyConvertedCells;
    std::optional<gameservice::Invite> m_invite;
    int m_achievedLevel = 1;
    int m_currentLevel = 0;
    int m_currentBundle = 1;
    bool m_isUserAuthenticated = false;
    std::optional<gameservice::Error::Reason> m_signInFailure;
    bool m_isMatched = false;
    std::shared_ptr<gameservice::Match> m_match;

    std::optional<Scheduler::TaskId> m_timer;
    std::optional<gameservice::MatchRequest> m_matchRequest = gameservice::MatchRequest {};
    std::optional<Scheduler::TaskId> m_backgroundTimer;
    std::optional<gameservice::Player> m_otherPlayer;
    qint64 m_priority = 0;
    qint64 m_otherPriority = 0;
    QPointer<Board> m_board;
    QPointer<gameservice::GameService> m_gameService;

    // Counts match assignments, so work queued for an earlier match can tell it is stale.
    std::atomic<quint64> m_matchGeneration { 0 };
    QPointer<ApplicationActivity> m_activity;
    QList<QMetaObject::Connection> m_activityWatches;
    std::function<qint64()> m_rollPriority;
    std::function<void()> m_conversionFeedback;
};
