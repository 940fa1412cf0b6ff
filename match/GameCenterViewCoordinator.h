#pragma once

#include "match/MatchmakerStatus.h"
#include "platform/gameservice/GameService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class GameCenterManager;

// The matchmaker sheet's logic: one per presented sheet. Once the local player is signed in it
// builds the matchmaker (from the accepted invitation if there is one, else from the two-player
// request), is its delegate, and hands a found match to the match state. It also says what the
// sheet shows at each stage; the sheet only draws that.
class GameCenterViewCoordinator : public QObject, public gameservice::MatchmakerDelegate
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    // The language of the texts below: the app's choice, English until the sheet sets it.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // Where the search stands, or why it stopped, in `language`.
    Q_PROPERTY(QString status READ status NOTIFY stageChanged)
    // Something runs (the sign-in or the search): the sheet's progress animation plays.
    Q_PROPERTY(bool busy READ isBusy NOTIFY stageChanged)
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY stageChanged)
    Q_PROPERTY(bool canSearchAgain READ canSearchAgain NOTIFY stageChanged)
    // The close button's label: "Cancel" while something runs, "Close" once nothing does.
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY stageChanged)
    Q_PROPERTY(QString searchAgainLabel READ searchAgainLabel NOTIFY languageChanged)

public:
    explicit GameCenterViewCoordinator(QObject *parent = nullptr);
    ~GameCenterViewCoordinator() override;

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);
    gameservice::Matchmaker *matchmaker() const { return m_matchmaker.get(); }
    QString language() const { return m_language; }
    void setLanguage(const QString &languageCode);

    matchmakersheet::Stage stage() const;
    QString status() const;
    bool isBusy() const { return look().busy; }
    bool canInvite() const { return look().canInvite; }
    bool canSearchAgain() const { return look().canSearchAgain; }
    QString closeLabel() const;
    QString searchAgainLabel() const;
    bool isUnavailable() const { return stage() == matchmakersheet::Stage::unavailable; }

    // Starts the search, or waits for the sign-in and then starts it; called once when the sheet
    // appears.
    Q_INVOKABLE void present();
    Q_INVOKABLE void invitePlayer(const QString &displayName);
    // After a failure: a new matchmaker, from the invitation or the request as at first.
    Q_INVOKABLE void searchAgain();
    // The sheet's close button: cancels the search, or closes the sheet when none runs.
    Q_INVOKABLE void cancel();

    void matchmakerWasCancelled(gameservice::Matchmaker *matchmaker) override;
    void matchmakerDidFailWithError(
        gameservice::Matchmaker *matchmaker, const gameservice::Error &error) override;
    void matchmakerDidFindMatch(
        gameservice::Matchmaker *matchmaker, std::shared_ptr<gameservice::Match> match) override;

signals:
    void gameCenterManagerChanged();
    void languageChanged();
    void stageChanged();

private:
    gameservice::GameService *service() const;
    bool isSignedIn() const;
    matchmakersheet::Look look() const { return matchmakersheet::look(stage(), m_failure); }
    void startSearch();
    void dropMatchmaker();
    void dismiss();

    QPointer<GameCenterManager> m_manager;
    std::unique_ptr<gameservice::Matchmaker> m_matchmaker;
    gameservice::Error::Reason m_failure = gameservice::Error::Reason::other;
    QString m_language = QStringLiteral("en");
    bool m_presented = false;
};
