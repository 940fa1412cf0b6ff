/*
 * Backs the pause card: the constructor copies the music and sound switches from the settings
 * store once, the setters write changes back and drive the sound manager, and tap() sends a button
 * icon to the action for an online or local game. The button list depends on whether the game is
 * online, so it is announced again on each setup change.
 */
#include "game/PauseMenu.h"

#include "game/BoardInput.h"
#include "game/GameController.h"
#include "match/GameCenterManager.h"
#include "services/settings/GameSettings.h"
#include "services/sound/SoundManager.h"

PauseMenu::PauseMenu(GameController *game)
    : QObject(game)
    , m_game(game)
    , m_musicState(GameSettings::isOn(GameSettings::Switch::music))
    , m_soundState(GameSettings::isOn(GameSettings::Switch::sound))
{
    // buttons() reads isOnline(), so a setup change must make QML read the list again.
    connect(game, &GameController::setupChanged, this, &PauseMenu::buttonsChanged);
}

void PauseMenu::setMusicState(bool on)
{
    // An unchanged value returns early, so no signal fires and music that is already playing is
    // not started again.
    if (m_musicState == on)
        return;
    m_musicState = on;
    emit musicStateChanged();
    toggleMusic(on);
}

void PauseMenu::setSoundState(bool on)
{
    if (m_soundState == on)
        return;
    m_soundState = on;
    emit soundStateChanged();
    toggleSound(on);
}

void PauseMenu::toggleMusic(bool on)
{
    GameSettings::set(GameSettings::Switch::music, on);
    if (!on) {
        SoundManager::shared().stopMusic();
        return;
    }
    SoundManager::shared().playMusic();
    // The volume is set to musicVolume (0.25) after playback starts, each time music is switched
    // on.
    SoundManager::shared().setMusicVolume(musicVolume);
}

void PauseMenu::toggleSound(bool on)
{
    GameSettings::set(GameSettings::Switch::sound, on);
}

QStringList PauseMenu::buttons() const
{
    if (m_game->isOnline())
        return { QStringLiteral("iconResume"), QStringLiteral("iconHome") };
    return { QStringLiteral("iconReplay"), QStringLiteral("iconResume"), QStringLiteral("iconMap2") };
}

void PauseMenu::tap(const QString &icon)
{
    // Icons that are not on the current list are ignored, e.g. iconReplay in an online game.
    if (!buttons().contains(icon))
        return;
    if (icon == QLatin1String("iconReplay"))
        replayGame();
    else if (icon == QLatin1String("iconResume"))
        m_game->isOnline() ? resumeOnline() : resumeGame();
    else if (icon == QLatin1String("iconMap2"))
        backToMap();
    else if (icon == QLatin1String("iconHome"))
        leaveOnline();
}

void PauseMenu::closeCard()
{
    m_game->setShowPauseMenu(!m_game->showPauseMenu());
}

void PauseMenu::replayGame()
{
    GameCenterManager *manager = m_game->gameCenterManager();
    if (!manager || !m_game->board())
        return;
    // The card closes before the restart, and the selection is cleared afterwards, so no cell
    // stays picked on the new board.
    closeCard();
    m_game->restartGame();
    m_game->input()->setSelectedCell(std::nullopt);
}

void PauseMenu::resumeGame()
{
    // Closing the card resumes the game (the screen keeps the pause flag with its cards).
    closeCard();
}

void PauseMenu::backToMap()
{
    if (GameCenterManager *manager = m_game->gameCenterManager())
        manager->goHome();
}

void PauseMenu::resumeOnline()
{
    closeCard();
}

void PauseMenu::leaveOnline()
{
    if (GameCenterManager *manager = m_game->gameCenterManager())
        manager->leaveMatch();
}
