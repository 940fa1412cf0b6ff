/*
 * Plays sound effects and a looping soundtrack through players made by an audio factory, with
 * files located through a resource bundle. The sound switch gates effects and the music switch
 * gates the soundtrack, and each is read again on every call. Each effect goes into a fixed slot:
 * move, victory and lose share m_player1, convert uses m_player2, and the countdown has its own
 * slot. A new player replaces the one held in its slot, and the soundtrack slot works the same
 * way. The shared instance is built on first use with the Qt player factory and the shared audio
 * session. It drops its players when the application is about to quit. Tests can install another
 * instance in its place.
 */
#include "services/sound/SoundManager.h"

#include "platform/Console.h"
#include "platform/audio/QtAudioPlayerFactory.h"
#include "services/settings/GameSettings.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <algorithm>

namespace {
SoundManager *g_override = nullptr;

// The soundtrack volume used by playMusicQuietly, against 1.0 for playMusic.
constexpr double quietMusicVolume = 0.25;

} // namespace

SoundManager::SoundManager(
    audio::AudioPlayerFactory &factory, audio::AudioSession &session, ResourceBundle bundle, QObject *parent)
    : QObject(parent)
    , m_factory(factory)
    , m_session(session)
    , m_bundle(std::move(bundle))
{ }

SoundManager::~SoundManager() = default;

SoundManager &SoundManager::shared()
{
    if (g_override)
        return *g_override;
    // Made once and kept for the run; its players are let go while Qt is still there to stop them.
    static SoundManager *real = [] {
        // Function-static, so the factory outlives every call to the lambda, which runs only once.
        static audio::QtAudioPlayerFactory factory;
        auto *manager = new SoundManager(factory, audio::AudioSession::shared(), ResourceBundle::sounds());
        // The quit hook is connected only if an application object exists at the first call to
        // shared().
        if (auto *app = QCoreApplication::instance())
            QObject::connect(
                app, &QCoreApplication::aboutToQuit, manager, [manager] { manager->releaseAll(); });
        return manager;
    }();
    return *real;
}

void SoundManager::setShared(SoundManager *manager)
{
    g_override = manager;
}

SoundManager *SoundManager::create(QQmlEngine *, QJSEngine *)
{
    SoundManager *manager = &shared();
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

void SoundManager::playCountdown()
{
    playEffect(QStringLiteral("countdown"), QStringLiteral(".mp3"), m_countDownPlayer,
        QStringLiteral("Countdown player has an error: "));
}

void SoundManager::playMusic()
{
    startMusic(1.0);
}

void SoundManager::playMove()
{
    playSound(QStringLiteral("move"), QStringLiteral(".wav"));
}

void SoundManager::playConvert()
{
    playEffect(
        QStringLiteral("convert"), QStringLiteral(".wav"), m_player2, QStringLiteral("Audio player error: "));
}

void SoundManager::playVictory()
{
    playSound(QStringLiteral("victory"), QStringLiteral(".mp3"));
}

void SoundManager::playLose()
{
    playSound(QStringLiteral("lose"), QStringLiteral(".mp3"));
}

void SoundManager::playMusicQuietly()
{
    startMusic(quietMusicVolume);
}

void SoundManager::stopMusic()
{
    // With no player this does nothing. After the reset, setMusicVolume does nothing until music
    // starts again.
    if (!m_musicPlayer)
        return;
    m_musicPlayer->stop();
    m_musicPlayer.reset();
}

void SoundManager::setMusicVolume(double volume)
{
    if (m_musicPlayer)
        m_musicPlayer->setVolume(std::clamp(volume, 0.0, 1.0));
}

void SoundManager::playSound(const QString &name, const QString &extension)
{
    playEffect(name, extension, m_player1, QStringLiteral("Audio player error: "));
}

void SoundManager::playEffect(const QString &name, const QString &extension,
    std::unique_ptr<audio::AudioPlayer> &slot, const QString &failurePrefix)
{
    if (!GameSettings::isOn(GameSettings::Switch::sound))
        return;
    const std::optional<QUrl> url = m_bundle.url(name, extension);
    // A missing file returns silently, leaving the slot's previous player in place.
    if (!url)
        return;
    audio::PlayerError error;
    std::unique_ptr<audio::AudioPlayer> player
        = m_factory.makePlayer(*url, audio::PlayerRole::effect, &error);
    // A failed player is reported with the caller's prefix and leaves the slot unchanged.
    if (!player) {
        console::print(failurePrefix + error.description);
        return;
    }
    // The new player takes the slot before play(), replacing whatever was held there.
    slot = std::move(player);
    slot->play();
}

void SoundManager::startMusic(double volume)
{
    if (!GameSettings::isOn(GameSettings::Switch::music))
        return;
    const std::optional<QUrl> url = m_bundle.url(QStringLiteral("soundtrack"), QStringLiteral(".wav"));
    if (!url)
        return;
    // Any failure of the session or the player leaves the current soundtrack as it is.
    QString sessionError;
    // Short-circuits, so setActive is not tried if setting the category fails. The session's error
    // text is not printed.
    if (!m_session.setPlaybackCategoryMixingWithOthers(&sessionError)
        || !m_session.setActive(&sessionError)) {
        console::print(QStringLiteral("Could not create audio player"));
        return;
    }
    // Called before the player is made, so it runs even when player creation then fails.
    m_session.beginReceivingRemoteControlEvents();
    audio::PlayerError error;
    std::unique_ptr<audio::AudioPlayer> player = m_factory.makePlayer(*url, audio::PlayerRole::music, &error);
    if (!player) {
        console::print(QStringLiteral("Could not create audio player"));
        return;
    }
    m_musicPlayer = std::move(player);
    m_musicPlayer->setNumberOfLoops(-1);
    m_musicPlayer->prepareToPlay();
    // At full volume the player's own default volume is left as it is.
    if (volume != 1.0)
        m_musicPlayer->setVolume(volume);
    m_musicPlayer->play();
}

// Drops all four players; later play calls create new ones as needed.
void SoundManager::releaseAll()
{
    m_player1.reset();
    m_player2.reset();
    m_countDownPlayer.reset();
    m_musicPlayer.reset();
}
