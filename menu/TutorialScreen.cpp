/*
 * Connects a TutorialViewModel and a PieceArt to QML for the tutorial screen. The constructor lets
 * PieceArt read and trim the model's conversion lists through callbacks and forwards their change
 * signals. It also turns step, task and language changes into textsChanged, so every text getter
 * reads again from the tutorialtexts tables. tutorialAppear lays out the first step, and
 * nextTapped advances a step and opens its guide after a delay. guideContinue marks the tutorial
 * done once, then either sets the model's navigate flag, which openLinkedGame turns into pushing
 * the current level's game, or goes home.
 */
#include "menu/TutorialScreen.h"

#include "engine/Levels.h"
#include "match/GameCenterManager.h"
#include "menu/TutorialTexts.h"
#include "navigation/Destination.h"
#include "platform/Scheduler.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "services/haptics/HapticManager.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/TextKey.h"

// The model starts with no manager; setGameCenterManager hands it one later.
TutorialScreen::TutorialScreen(QObject *parent)
    : QObject(parent)
    , m_viewModel(new TutorialViewModel(nullptr, this))
    , m_art(new PieceArt(this))
{
    // One art cell is made for each board square.
    m_art->setCellCount(TutorialViewModel::boardRows * TutorialViewModel::boardCols);
    TutorialViewModel *model = m_viewModel;
    // PieceArt reads the pending and recorded conversions and removes handled entries only through
    // these three callbacks.
    m_art->setConversionLists(model,
        { [model] { return model->convertedPieces(); },
            [model] { return model->previouslyConvertedPieces(); },
            [model](const ConvertedCell &entry) { model->removeConvertedPiece(entry); } });
    connect(model, &TutorialViewModel::convertedPiecesChanged, m_art, &PieceArt::pendingConversionsChanged);
    connect(model, &TutorialViewModel::previouslyConvertedPiecesChanged, m_art,
        &PieceArt::recordedConversionsChanged);
    connect(m_viewModel, &TutorialViewModel::stepChanged, this, &TutorialScreen::textsChanged);
    connect(m_viewModel, &TutorialViewModel::taskDoneChanged, this, &TutorialScreen::textsChanged);
    // openLinkedGame runs on every change of the flag but acts only when it turns on.
    connect(m_viewModel, &TutorialViewModel::navigateToGameChanged, this, &TutorialScreen::openLinkedGame);
    readTutorialDone();
}

void TutorialScreen::setGameCenterManager(GameCenterManager *manager)
{
    if (m_gameCenterManager == manager)
        return;
    m_gameCenterManager = manager;
    m_viewModel->setGameCenterManager(manager);
    emit gameCenterManagerChanged();
}

void TutorialScreen::setLanguageManager(AppLanguageManager *manager)
{
    if (m_languageManager == manager)
        return;
    // Dropping the old manager's connection keeps its language changes from still updating the
    // texts.
    if (m_languageManager)
        disconnect(m_languageManager, nullptr, this, nullptr);
    m_languageManager = manager;
    if (manager)
        connect(manager, &AppLanguageManager::currentLanguageChanged, this, &TutorialScreen::textsChanged);
    emit languageManagerChanged();
    // The texts depend on the manager's language, so they are read again when the manager changes.
    emit textsChanged();
}

void TutorialScreen::setStoryMode(bool value)
{
    if (m_storyMode == value)
        return;
    m_storyMode = value;
    emit storyModeChanged();
}

QString TutorialScreen::text(const char *key) const
{
    // Without a language manager the default language is used.
    const QString code = m_languageManager ? m_languageManager->currentLanguage()
                                           : QString::fromLatin1(AppLanguageManager::defaultLanguage);
    return localized(QString::fromLatin1(key), code);
}

QString TutorialScreen::tutorialTitle() const
{
    // The header depends on both the step and whether its task is done, which is why both signals
    // lead to textsChanged.
    return text(tutorialtexts::header(m_viewModel->step(), m_viewModel->taskDone()).titleKey);
}

QString TutorialScreen::tutorialSubtitle() const
{
    return text(tutorialtexts::header(m_viewModel->step(), m_viewModel->taskDone()).subtitleKey);
}

QString TutorialScreen::stepColorName() const
{
    return QString::fromLatin1(tutorialtexts::header(m_viewModel->step(), m_viewModel->taskDone()).colorName);
}

QString TutorialScreen::guideTitle() const
{
    return text(tutorialtexts::guide(m_viewModel->step()).titleKey);
}

QString TutorialScreen::guideText() const
{
    return text(tutorialtexts::guide(m_viewModel->step()).textKey);
}

QString TutorialScreen::nextText() const
{
    return text(textKey("NEXT"));
}

QString TutorialScreen::continueText() const
{
    return text(textKey("CONTINUE_CAPITAL"));
}

void TutorialScreen::readTutorialDone()
{
    const bool done = SettingsStore::shared().boolValue(settingskeys::tutorialDone);
    if (m_tutorialDone == done)
        return;
    m_tutorialDone = done;
    emit tutorialDoneChanged();
}

void TutorialScreen::tutorialAppear()
{
    // The stored flag is read again on each appearance, and its signal is emitted only if it
    // changed.
    readTutorialDone();
    // In story mode the current level is set to 1-1, the level openLinkedGame later pushes.
    if (m_storyMode && m_gameCenterManager)
        m_gameCenterManager->setCurrentLevel(rawValue(GameLevel::level1_1));
    m_viewModel->layOutFirstStep();
}

void TutorialScreen::nextTapped()
{
    // The button is disabled until the task is done and gone in the last step; a press before the
    // next step is laid out is ignored, so one press moves exactly one step.
    if (!m_viewModel->taskDone())
        return;
    // The step is noted before advancing because advanceStep changes it; leaving convertPiece
    // opens no guide.
    const TutorialStep noted = m_viewModel->step();
    if (!m_viewModel->advanceStep())
        return;
    if (noted != TutorialStep::convertPiece)
        Scheduler::shared().after(nextGuideDelay, m_viewModel, [this] { toggleGuide(); });
}

void TutorialScreen::toggleGuide()
{
    m_viewModel->setTutorialGuide(!m_viewModel->tutorialGuide());
}

void TutorialScreen::guideContinue()
{
    // The guard makes a second press do nothing, so the flag is written and the screen left only
    // once.
    if (m_finished)
        return;
    m_finished = true;
    // Writing and then reading the flag updates the tutorialDone property at once.
    SettingsStore::shared().setBool(settingskeys::tutorialDone, true);
    readTutorialDone();
    if (m_storyMode)
        m_viewModel->setNavigateToGame(true);
    else
        goHome();
}

void TutorialScreen::closeTutorial()
{
    goHome();
}

void TutorialScreen::goHome()
{
    if (m_gameCenterManager)
        m_gameCenterManager->goHome();
}

void TutorialScreen::openLinkedGame()
{
    if (!m_viewModel->navigateToGame() || !m_gameCenterManager)
        return;
    // If the current level is not a known level, nothing is pushed.
    const std::optional<GameLevel> level = gameLevelFromRaw(m_gameCenterManager->currentLevel());
    if (level)
        Navigation::push(*m_gameCenterManager, PathEntry::levelGame(*level));
}

void TutorialScreen::cellPressChanged(bool isPressing, int row, int col)
{
    // A press only marks the cell; the release sends the tap to the model, buzzes, and clears the
    // mark.
    if (isPressing) {
        m_viewModel->setCurrentlyPressedCell(Cell { row, col });
        return;
    }
    m_viewModel->handleCellTap(row, col);
    HapticManager::shared().impact();
    m_viewModel->setCurrentlyPressedCell(std::nullopt);
}
