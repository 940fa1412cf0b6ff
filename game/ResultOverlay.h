#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GameController;

// The result overlay of an ended game: the card that springs in a second after the overlay, what it
// shows for the game type and the winner, and its buttons, each of which changes the screen half a
// second after the tap.
class ResultOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    Q_PROPERTY(bool isAdded READ isAdded NOTIFY isAddedChanged)
    Q_PROPERTY(bool levelCard READ levelCard NOTIFY artChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY artChanged)
    Q_PROPERTY(bool pictureIsAnimation READ pictureIsAnimation NOTIFY artChanged)
    Q_PROPERTY(double pictureWidth READ pictureWidth NOTIFY artChanged)
    Q_PROPERTY(double pictureHeight READ pictureHeight NOTIFY artChanged)
    Q_PROPERTY(double pictureBottomPadding READ pictureBottomPadding NOTIFY artChanged)
    Q_PROPERTY(bool withStar READ withStar NOTIFY artChanged)
    Q_PROPERTY(QString label READ label NOTIFY artChanged)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY artChanged)
    Q_PROPERTY(bool showsContinue READ showsContinue NOTIFY artChanged)

public:
    static constexpr double cardDelay = 1.0;
    static constexpr double buttonDelay = 0.5;

    explicit ResultOverlay(GameController *game);

    bool isAdded() const { return m_isAdded; }
    bool levelCard() const;
    QString picture() const;
    bool pictureIsAnimation() const;
    double pictureWidth() const;
    double pictureHeight() const;
    double pictureBottomPadding() const;
    bool withStar() const;
    QString label() const;
    QStringList buttons() const;
    bool showsContinue() const;

    // The overlay has come on screen.
    Q_INVOKABLE void overlayShown();
    // The card leaves and the game screen drops the overlay.
    Q_INVOKABLE void closeCard();
    // A button with this icon was tapped.
    Q_INVOKABLE void tap(const QString &icon);
    // The continue button: the card closes and the next level opens in place of this screen.
    Q_INVOKABLE void continueToNextLevel();

signals:
    void isAddedChanged();
    void artChanged();

private:
    void later(void (ResultOverlay::*step)());
    void backToMap();
    void replayLevel();
    void replayVersus();
    void leaveMatch();
    void openNextLevel();
    void resumeSessionFlags();

    GameController *m_game;
    bool m_isAdded = false;
};
