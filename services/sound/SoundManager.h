#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSession.h"
#include "platform/bundle/ResourceBundle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

// The process-wide player of the sound effects and the looping soundtrack. The stored "sound" and
// "music" settings are read at every call, so a switch takes effect on the next sound; a key never
// written reads as off. Four slots each hold the last player started in them: a new sound in a slot
// releases the previous player and so cuts it off, while sounds in different slots overlap.
// A sound that cannot be played is skipped, at most with one console line; nothing reaches the caller.
class SoundManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    SoundManager(audio::AudioPlayerFactory &factory, audio::AudioSession &session, ResourceBundle bundle,
        QObject *parent = nullptr);
    ~SoundManager() override;

    // The shared instance, on Qt Multimedia, made on first use (or the one a test installed).
    static SoundManager &shared();
    // Installs `manager` as the shared one (not owned); nullptr goes back to the real one.
    static void setShared(SoundManager *manager);
    // QML's instance is the shared one.
    static SoundManager *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void playCountdown();
    Q_INVOKABLE void playMusic();
    Q_INVOKABLE void playMove();
    Q_INVOKABLE void playConvert();
    Q_INVOKABLE void playVictory();
    Q_INVOKABLE void playLose();
    Q_INVOKABLE void playMusicQuietly();
    // Stops the soundtrack and empties its slot.
    Q_INVOKABLE void stopMusic();
    // Sets the playing soundtrack's volume (0.0 to 1.0); nothing when no soundtrack is loaded.
    Q_INVOKABLE void setMusicVolume(double volume);

    // The effect slot's operation: plays `name` + `extension` (".wav", with the dot) once.
    void playSound(const QString &name, const QString &extension);

    // The slots, for tests: the players in them, or nullptr.
    const audio::AudioPlayer *player1() const { return m_player1.get(); }
    const audio::AudioPlayer *player2() const { return m_player2.get(); }
    const audio::AudioPlayer *countDownPlayer() const { return m_countDownPlayer.get(); }
    const audio::AudioPlayer *musicPlayer() const { return m_musicPlayer.get(); }

private:
    void playEffect(const QString &name, const QString &extension, std::unique_ptr<audio::AudioPlayer> &slot,
        const QString &failurePrefix);
    void startMusic(double volume);
    void releaseAll();

    audio::AudioPlayerFactory &m_factory;
    audio::AudioSession &m_session;
    ResourceBundle m_bundle;
    std::unique_ptr<audio::AudioPlayer> m_player1;
    std::unique_ptr<audio::AudioPlayer> m_player2;
    std::unique_ptr<audio::AudioPlayer> m_countDownPlayer;
    std::unique_ptr<audio::AudioPlayer> m_musicPlayer;
};
