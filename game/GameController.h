#pragma once

#include "engine/Levels.h"
#include "engine/Types.h"
#include "platform/Scheduler.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Board;
class BoardInput;
class CountDown;
class GameCenterManager;
class PauseMenu;
class PieceArt;
class ResultOverlay;
struct GameMessage;

Q_MOC_INCLUDE("model/Board.h")
Q_MOC_INCLUDE("game/BoardInput.h")
Q_MOC_INCLUDE("game/CountDown.h")
Q_MOC_INCLUDE("game/PauseMenu.h")
Q_MOC_INCLUDE("game/PieceArt.h")
Q_MOC_INCLUDE("game/ResultOverlay.h")
Q_MOC_INCLUDE("match/GameCenterManager.h")

// The game loop of one game screen: it owns the board, passes turns, schedules the computer's reply
// or sends the move to the peer, reacts when the turn time runs out, and at the end plays the end
// sound, moves the level progress on and raises the result overlay. The screen's QML only draws what
// this object publishes and forwards touches to it.
class GameController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Set once, before the screen is complete. `gameType` is the identity of the game type (GameType.Ai
    // ...); `obstacles` is a list of {row, col}.
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    Q_PROPERTY(int gameType READ gameTypeIdentity WRITE setGameTypeIdentity NOTIFY setupChanged)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY setupChanged)
    Q_PROPERTY(int cols READ cols WRITE setCols NOTIFY setupChanged)
    Q_PROPERTY(QVariantList obstacles READ obstacleList WRITE setObstacleList NOTIFY setupChanged)

    Q_PROPERTY(Board *board READ board NOTIFY boardChanged)
    Q_PROPERTY(BoardInput *input READ input CONSTANT)
    Q_PROPERTY(CountDown *countDown READ countDown CONSTANT)
    Q_PROPERTY(PieceArt *art READ art CONSTANT)
    Q_PROPERTY(PauseMenu *pauseMenu READ pauseMenu CONSTANT)
    Q_PROPERTY(ResultOverlay *result READ result CONSTANT)

    Q_PROPERTY(bool isOnline READ isOnline NOTIFY setupChanged)
    Q_PROPERTY(bool showPauseMenu READ showPauseMenu NOTIFY showPauseMenuChanged)
    Q_PROPERTY(bool showWinMenu READ showWinMenu NOTIFY showWinMenuChanged)
    Q_PROPERTY(bool showAlert READ showAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool showOverLay READ showOverLay NOTIFY showOverLayChanged)
    // Taps reach the board: the screen is on, its countdown is over, the game has not ended and no
    // card or alert is up.
    Q_PROPERTY(bool boardInPlay READ boardInPlay NOTIFY boardInPlayChanged)
    // The turn time the bar shows: the match state's while the screen is on, and the last one once
    // the screen has been left, while it is on its way out.
    Q_PROPERTY(int remainingTime READ remainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(int turnSeconds READ turnSeconds CONSTANT)

    Q_PROPERTY(int playerOneCount READ playerOneCount NOTIFY countsChanged)
    Q_PROPERTY(int playerTwoCount READ playerTwoCount NOTIFY countsChanged)
    Q_PROPERTY(int winner READ winnerValue NOTIFY countsChanged)
    Q_PROPERTY(bool playerOneTurnShown READ playerOneTurnShown NOTIFY turnChanged)
    Q_PROPERTY(bool playerTwoTurnShown READ playerTwoTurnShown NOTIFY turnChanged)
    // 0 no fill, 1 red, 2 blue.
    Q_PROPERTY(int timeBarFill READ timeBarFill NOTIFY turnChanged)
    Q_PROPERTY(QString redName READ redName NOTIFY namesChanged)
    Q_PROPERTY(QString blueName READ blueName NOTIFY namesChanged)

public:
    static constexpr double computerDelay = 2.0;
    static constexpr double endSoundDelay = 1.0;
    static constexpr double dimmingDelay = 1.0;
    static constexpr double quietMusicDelay = 2.0;
    static constexpr double countdownSoundDelay = 0.5;
    static constexpr double inGameMusicVolume = 0.25;

    explicit GameController(QObject *parent = nullptr);
    ~GameController() override;

    // Builds the board; QML does this when the screen is complete.
    void setup(GameType gameType, int rows, int cols, std::vector<Cell> obstacles);

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);
    GameType gameType() const { return m_gameType; }
    int gameTypeIdentity() const { return identity(m_gameType); }
    void setGameTypeIdentity(int identity);
    int rows() const { return m_rows; }
    void setRows(int rows);
    int cols() const { return m_cols; }
    void setCols(int cols);
    QVariantList obstacleList() const;
    void setObstacleList(const QVariantList &obstacles);

    Board *board() const { return m_board.get(); }
    BoardInput *input() const { return m_input; }
    CountDown *countDown() const { return m_countDown; }
    PieceArt *art() const { return m_art; }
    PauseMenu *pauseMenu() const { return m_pauseMenu; }
    ResultOverlay *result() const { return m_result; }

    bool isOnline() const { return m_gameType == GameType::multiplayer; }
    bool showPauseMenu() const { return m_showPauseMenu; }
    void setShowPauseMenu(bool value);
    bool showWinMenu() const { return m_showWinMenu; }
    void setShowWinMenu(bool value);
    bool showAlert() const { return m_showAlert; }
    bool showOverLay() const { return m_showOverLay; }
    bool boardInPlay() const { return m_boardInPlay; }
    int remainingTime() const { return m_remainingTime; }
    static int turnSeconds();

    int playerOneCount() const;
    int playerTwoCount() const;
    CellState winner() const;
    int winnerValue() const { return rawValue(winner()); }
    bool playerOneTurnShown() const;
    bool playerTwoTurnShown() const;
    int timeBarFill() const;
    QString redName() const;
    QString blueName() const;

    // The level on the board: the match state's current level when the screen first came up. A win
    // counts for this level, also after a replay, whatever the current level has moved on to.
    std::optional<GameLevel> boardLevel() const { return m_boardLevel; }

    // Handlers of the screen.
    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void handleDisappear();
    void handleMoveCompleted(const Move &move);
    void playAITurn();
    void handleTurnTimeout(int remainingTime);
    void handleGameOver(bool gameOver);
    void playEndSound();
    void handleConnectionLost(bool connectionLost);
    Q_INVOKABLE void pauseForBackground();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void closePauseCard();
    Q_INVOKABLE void startResultDimming();
    Q_INVOKABLE void endResultDimming();
    void togglePlayerToMove();
    // The alert's button.
    Q_INVOKABLE void acknowledgeDisconnect();

    // Puts the board back to its start with player one to move (the replay buttons). A computer
    // move still waiting from the game before is dropped. The game runs again once no card is up.
    void restartGame();

    // QQmlParserStatus
    void classBegin() override { }
    void componentComplete() override;

signals:
    void gameCenterManagerChanged();
    void setupChanged();
    void boardChanged();
    void showPauseMenuChanged();
    void showWinMenuChanged();
    void showAlertChanged();
    void showOverLayChanged();
    void boardInPlayChanged();
    void remainingTimeChanged();
    void countsChanged();
    void turnChanged();
    void namesChanged();

private:
    bool gameGoesOn() const;
    void recordConversions(const std::vector<Cell> &converted, CellState byPlayer);
    void scheduleComputerTurn();
    void finishGame();
    void updateProgressAfterWin();
    void send(const GameMessage &message, const QString &failureLine);
    void passOnlineTurnFlags();
    void beginCountdown();
    void watchMatchState();
    void watchBackground(bool on);
    void setShowOverLay(bool value);
    void setShowAlert(bool value);
    // Both the match state's flags and the screen's own: the game is over until a replay.
    void endGame();
    void setGameOver(bool value);
    // The pause flag of a game on this device follows the game's end and its cards.
    void settlePauseFlag();
    void updateBoardInPlay();
    void followRemainingTime();

    QPointer<GameCenterManager> m_manager;
    GameType m_gameType = GameType::ai;
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Cell> m_obstacles;
    std::unique_ptr<Board> m_board;
    BoardInput *m_input;
    CountDown *m_countDown;
    PieceArt *m_art;
    PauseMenu *m_pauseMenu;
    ResultOverlay *m_result;
    bool m_showPauseMenu = false;
    bool m_showWinMenu = false;
    bool m_showAlert = false;
    bool m_showOverLay = false;
    bool m_appeared = false;
    bool m_left = false;
    bool m_gameOver = false;
    bool m_boardInPlay = false;
    int m_remainingTime;
    std::optional<GameLevel> m_boardLevel;
    // Counts restarts of the game, so a computer turn scheduled for an earlier game is dropped.
    quint64 m_gameGeneration = 0;
    QList<QMetaObject::Connection> m_matchWatches;
    QMetaObject::Connection m_backgroundWatch;
};
