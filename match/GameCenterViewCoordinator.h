#pragma once

#include "platform/gameservice/GameService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class GameCenterManager;

// The matchmaker sheet's logic: one per presented sheet. It builds the matchmaker (from the accepted
// invitation if there is one, else from the two-player request), is its delegate, and hands a found
// match to the match state.
class GameCenterViewCoordinator : public QObject, public gameservice::MatchmakerDelegate
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    // The running matchmaker (its `searching` drives the sheet's pulsing dots), or null.
    Q_PROPERTY(QObject *matchmaker READ matchmakerObject NOTIFY matchmakerChanged)
    // The language of `status`: the app's choice, English until the sheet sets it.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // Where the search stands, or that no search can run, in `language`.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // The description of the last failure, shown while the sheet stays open.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // No matchmaker could be made (no game service, or it refused); the sheet can only be closed.
    Q_PROPERTY(bool unavailable READ isUnavailable NOTIFY matchmakerChanged)

public:
    explicit GameCenterViewCoordinator(QObject *parent = nullptr);
    ~GameCenterViewCoordinator() override;

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);
    gameservice::Matchmaker *matchmaker() const { return m_matchmaker.get(); }
    QObject *matchmakerObject() const { return m_matchmaker.get(); }
    QString failure() const { return m_failure; }
    bool isUnavailable() const { return m_presented && !m_matchmaker; }
    QString language() const { return m_language; }
    void setLanguage(const QString &languageCode);
    QString status() const;

    // Builds and starts the matchmaker; called once when the sheet appears.
    Q_INVOKABLE void present();
    Q_INVOKABLE void invitePlayer(const QString &displayName);
    // The sheet's cancel button.
    Q_INVOKABLE void cancel();

    void matchmakerWasCancelled(gameservice::Matchmaker *matchmaker) override;
    void matchmakerDidFailWithError(
        gameservice::Matchmaker *matchmaker, const gameservice::Error &error) override;
    void matchmakerDidFindMatch(
        gameservice::Matchmaker *matchmaker, std::shared_ptr<gameservice::Match> match) override;

signals:
    void gameCenterManagerChanged();
    void matchmakerChanged();
    void failureChanged();
    void languageChanged();
    void statusChanged();

private:
    void dismiss();

    QPointer<GameCenterManager> m_manager;
    std::unique_ptr<gameservice::Matchmaker> m_matchmaker;
    QString m_failure;
    QString m_language = QStringLiteral("en");
    bool m_presented = false;
};
