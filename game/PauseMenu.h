#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GameController;

// The pause card: the music and sound switches, which keep their own state once the card is made
// and write it to the store, and the card's buttons.
class PauseMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    Q_PROPERTY(bool musicState READ musicState WRITE setMusicState NOTIFY musicStateChanged)
    Q_PROPERTY(bool soundState READ soundState WRITE setSoundState NOTIFY soundStateChanged)
    // Icon names, left to right.
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY buttonsChanged)

public:
    static constexpr double musicVolume = 0.25;

    explicit PauseMenu(GameController *game);

    bool musicState() const { return m_musicState; }
    void setMusicState(bool on);
    bool soundState() const { return m_soundState; }
    void setSoundState(bool on);
    QStringList buttons() const;

    // The button with this icon was tapped.
    Q_INVOKABLE void tap(const QString &icon);

    void replayGame();
    void resumeGame();
    void backToMap();
    void resumeOnline();
    void leaveOnline();

signals:
    void musicStateChanged();
    void soundStateChanged();
    void buttonsChanged();

private:
    void toggleMusic(bool on);
    void toggleSound(bool on);
    void closeCard();

    GameController *m_game;
    bool m_musicState;
    bool m_soundState;
};
