/*
 * Runs the result card over an ended game. Each art getter recomputes resultArt() from the
 * controller's game type and winner, and artChanged follows the controller's count, setup and
 * current-level signals. overlayShown() brings the card in after cardDelay. A button tap closes
 * the card and schedules the screen change through later(), buttonDelay seconds on, on the shared
 * scheduler with the controller as context.
 */
#include "game/ResultOverlay.h"

#include "engine/Levels.h"
#include "game/GameController.h"
#include "game/ResultCardRules.h"
#include "match/GameCenterManager.h"
#include "navigation/Destination.h"
#include "platform/Scheduler.h"

ResultOverlay::ResultOverlay(GameController *game)
    : QObject(game)
    , m_game(game)
{
    connect(game, &GameController::countsChanged, this, &ResultOverlay::artChanged);
    connect(game, &GameController::setupChanged, this, &ResultOverlay::artChanged);
    connect(game, &GameController::gameCenterManagerChanged, this, [this] {
        // The level connection is made each time the controller reports a new manager, since
        // showsContinue() reads that manager's current level.
        if (GameCenterManager *manager = m_game->gameCenterManager())
            connect(manager, &GameCenterManager::currentLevelChanged, this, &ResultOverlay::artChanged);
    });
}

bool ResultOverlay::levelCard() const
{
    return m_game->gameType() == GameType::ai;
}

QString ResultOverlay::picture() const
{
    return resultArt(levelCard(), m_game->winner()).picture;
}

bool ResultOverlay::pictureIsAnimation() const
{
    return resultArt(levelCard(), m_game->winner()).isAnimation;
}

double ResultOverlay::pictureWidth() const
{
    return resultArt(levelCard(), m_game->winner()).width;
}

double ResultOverlay::pictureHeight() const
{
    return resultArt(levelCard(), m_game->winner()).height;
}

double ResultOverlay::pictureBottomPadding() const
{
    return resultArt(levelCard(), m_game->winner()).bottomPadding;
}

bool ResultOverlay::withStar() const
{
    return resultArt(levelCard(), m_game->winner()).withStar;
}

QString ResultOverlay::label() const
{
    return resultArt(levelCard(), m_game->winner()).label;
}

QStringList ResultOverlay::buttons() const
{
    return resultButtons(m_game->gameType());
}

bool ResultOverlay::showsContinue() const
{
    const GameCenterManager *manager = m_game->gameCenterManager();
    return manager
        && ::showsContinue(
            m_game->gameType(), m_game->winner(), gameLevelFromRaw(manager->currentLevel()).has_value());
}

void ResultOverlay::overlayShown()
{
    // isAdded drops to false now and rises after cardDelay (1 s), so the card enters a second
    // after the overlay.
    m_isAdded = false;
    emit isAddedChanged();
    Scheduler::shared().after(cardDelay, m_game, [this] {
        m_isAdded = true;
        emit isAddedChanged();
    });
}

void ResultOverlay::closeCard()
{
    // Flips both flags rather than setting them; called while the card is up, it takes both down.
    m_isAdded = !m_isAdded;
    emit isAddedChanged();
    m_game->setShowWinMenu(!m_game->showWinMenu());
}

void ResultOverlay::later(void (ResultOverlay::*step)())
{
    Scheduler::shared().after(buttonDelay, m_game, [this, step] { (this->*step)(); });
}

void ResultOverlay::tap(const QString &icon)
{
    // Icons missing from this game type's list are ignored, e.g. iconHome in a level game.
    if (!buttons().contains(icon))
        return;
    if (icon == QLatin1String("iconMap")) {
        closeCard();
        later(&ResultOverlay::backToMap);
    } else if (icon == QLatin1String("iconReplay")) {
        // The level card stays up until the board is back in its start position.
        if (levelCard()) {
            later(&ResultOverlay::replayLevel);
        } else {
            closeCard();
            later(&ResultOverlay::replayVersus);
        }
    } else if (icon == QLatin1String("iconHome")) {
        closeCard();
        // Online games leave the match; all other games go back to the map.
        later(m_game->isOnline() ? &ResultOverlay::leaveMatch : &ResultOverlay::backToMap);
    }
}

void ResultOverlay::backToMap()
{
    if (GameCenterManager *manager = m_game->gameCenterManager())
        manager->goHome();
}

void ResultOverlay::replayLevel()
{
    // The restart comes first, so the level card closes over a board that is already reset.
    replayVersus();
    closeCard();
}

void ResultOverlay::replayVersus()
{
    if (m_game->board() && m_game->gameCenterManager())
        m_game->restartGame();
}

void ResultOverlay::leaveMatch()
{
    if (GameCenterManager *manager = m_game->gameCenterManager())
        manager->leaveMatch();
}

void ResultOverlay::continueToNextLevel()
{
    // Checked again so that a tap after the art has changed does nothing.
    if (!showsContinue())
        return;
    closeCard();
    later(&ResultOverlay::openNextLevel);
}

void ResultOverlay::resumeSessionFlags()
{
    GameCenterManager *manager = m_game->gameCenterManager();
    if (!manager)
        return;
    manager->setIsPaused(!manager->isPaused());
    manager->setIsQuitGame(false);
    manager->setIsGameOver(false);
}

void ResultOverlay::openNextLevel()
{
    GameCenterManager *manager = m_game->gameCenterManager();
    const std::optional<GameLevel> level = manager ? gameLevelFromRaw(manager->currentLevel()) : std::nullopt;
    if (!level)
        return;
    // The flags of the next game are set as it comes, not at the tap: until then the finished
    // board stays paused, and its clock does not run.
    resumeSessionFlags();
    Navigation::replaceTop(*manager, PathEntry::levelGame(*level));
    // The countdown is shown after the level path has replaced this screen.
    manager->setIsCountDownVisible(true);
}
