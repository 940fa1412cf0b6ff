#pragma once

#include "game/PieceArt.h"
#include "match/GameCenterManager.h"
#include "menu/TutorialViewModel.h"
#include "services/language/AppLanguageManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tutorial screen's handlers and the texts it shows; TutorialView.qml only draws them. Opened
// from the first level of the first map (`storyMode`: the end opens the game of level 1-1) or from
// the menu's how-to-play entry (the end goes back to the menu).
class TutorialScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    Q_PROPERTY(AppLanguageManager *languageManager READ languageManager WRITE setLanguageManager NOTIFY
            languageManagerChanged)
    Q_PROPERTY(bool storyMode READ storyMode WRITE setStoryMode NOTIFY storyModeChanged)
    Q_PROPERTY(TutorialViewModel *viewModel READ viewModel CONSTANT)
    // What each cell draws: its picture and the animation of its piece.
    Q_PROPERTY(PieceArt *art READ art CONSTANT)
    Q_PROPERTY(QString tutorialTitle READ tutorialTitle NOTIFY textsChanged)
    Q_PROPERTY(QString tutorialSubtitle READ tutorialSubtitle NOTIFY textsChanged)
    Q_PROPERTY(QString stepColorName READ stepColorName NOTIFY textsChanged)
    Q_PROPERTY(QString guideTitle READ guideTitle NOTIFY textsChanged)
    Q_PROPERTY(QString guideText READ guideText NOTIFY textsChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY textsChanged)
    Q_PROPERTY(QString continueText READ continueText NOTIFY textsChanged)
    // The stored "tutorialDone", as last read (on appearing and after the end writes it).
    Q_PROPERTY(bool tutorialDone READ tutorialDone NOTIFY tutorialDoneChanged)

public:
    // After NEXT: the next step's guide shows.
    static constexpr double nextGuideDelay = 0.3;

    explicit TutorialScreen(QObject *parent = nullptr);

    GameCenterManager *gameCenterManager() const { return m_gameCenterManager; }
    void setGameCenterManager(GameCenterManager *manager);
    AppLanguageManager *languageManager() const { return m_languageManager; }
    void setLanguageManager(AppLanguageManager *manager);
    bool storyMode() const { return m_storyMode; }
    void setStoryMode(bool value);
    TutorialViewModel *viewModel() const { return m_viewModel; }
    PieceArt *art() const { return m_art; }

    QString tutorialTitle() const;
    QString tutorialSubtitle() const;
    QString stepColorName() const;
    QString guideTitle() const;
    QString guideText() const;
    QString nextText() const;
    QString continueText() const;
    bool tutorialDone() const { return m_tutorialDone; }

    Q_INVOKABLE void tutorialAppear();
    Q_INVOKABLE void nextTapped();
    Q_INVOKABLE void toggleGuide();
    Q_INVOKABLE void guideContinue();
    Q_INVOKABLE void closeTutorial();
    // A cell's press begins (true) or ends (false); the end is the tap.
    Q_INVOKABLE void cellPressChanged(bool isPressing, int row, int col);

signals:
    void gameCenterManagerChanged();
    void languageManagerChanged();
    void storyModeChanged();
    void textsChanged();
    void tutorialDoneChanged();

private:
    QString text(const char *key) const;
    void readTutorialDone();
    void goHome();
    // The hidden link to the level game, followed when the model asks for it.
    void openLinkedGame();

    QPointer<GameCenterManager> m_gameCenterManager;
    QPointer<AppLanguageManager> m_languageManager;
    bool m_storyMode = false;
    TutorialViewModel *m_viewModel;
    PieceArt *m_art;
    bool m_tutorialDone = false;
    bool m_finished = false;
};
