// tutorialshots OUTPUT_DIR: the tutorial at 390x844 and 375x667, in each of the six languages: each
// step with its guide and without (a piece selected, its marks showing), a conversion in
// mid-animation, the final guide, and the close button of a tutorial finished before, with the
// first guide and without. The steps run on a fake clock; only the drawing is given real time to
// settle.
#include "game/QuietFeedback.h"
#include "menu/TutorialDriver.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "support/FakeScheduler.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "tools/shots/ShotFiles.h"

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

QDir outputDir;
int failures = 0;

using shots::settle;

void shoot(TutorialDriver &tutorial, const QString &name)
{
    if (!shots::save(tutorial.view.grabWindow(), outputDir, name))
        ++failures;
}

void walkThrough(FakeScheduler &clock, QSize size, const QString &language)
{
    const QString suffix = QStringLiteral("-%1x%2-%3").arg(size.width()).arg(size.height()).arg(language);
    GameCenterManager manager(CellState::player1);
    AppLanguageManager languages;
    languages.setLanguage(language);
    TutorialDriver tutorial(manager, size, true, &languages);
    if (!tutorial.model) {
        std::fprintf(stderr, "%s\n", qPrintable(tutorial.errors()));
        std::exit(1);
    }
    const auto hideGuide = [&] {
        tutorial.tap(QStringLiteral("guideButton"));
        settle(700);
    };
    const auto next = [&] {
        tutorial.tap(QStringLiteral("nextButton"));
        clock.advance(0.3);
        settle(800);
    };

    settle(800);
    shoot(tutorial, "1-clone-guide" + suffix);
    hideGuide();
    tutorial.tapCell(3, 2);
    settle(600);
    shoot(tutorial, "1-clone" + suffix);
    tutorial.tapCell(2, 1);
    settle(700);
    shoot(tutorial, "1-clone-done" + suffix);

    next();
    shoot(tutorial, "2-jump-guide" + suffix);
    hideGuide();
    tutorial.tapCell(3, 2);
    settle(600);
    shoot(tutorial, "2-jump" + suffix);
    tutorial.tapCell(1, 2);
    settle(700);

    next();
    shoot(tutorial, "3-convert-guide" + suffix);
    hideGuide();
    tutorial.tapCell(3, 2);
    settle(600);
    shoot(tutorial, "3-convert" + suffix);
    tutorial.tapCell(4, 2);
    settle(250);
    shoot(tutorial, "3-convert-mid-conversion" + suffix);
    settle(1200);
    shoot(tutorial, "3-convert-done" + suffix);

    next();
    settle(300);
    shoot(tutorial, "4-last" + suffix);
    tutorial.play({ 3, 1 }, { 2, 1 });
    tutorial.tapCell(2, 1);
    tutorial.tapCell(2, 2);
    settle(250);
    shoot(tutorial, "4-last-mid-conversion" + suffix);
    clock.advance(0.75);
    settle(1200);
    tutorial.play({ 2, 2 }, { 1, 2 });
    settle(900);
    shoot(tutorial, "4-final-guide" + suffix);
}

void finishedBefore(QSize size, const QString &language)
{
    SettingsStore::shared().setBool(settingskeys::tutorialDone, true);
    GameCenterManager manager(CellState::player1);
    AppLanguageManager languages;
    languages.setLanguage(language);
    TutorialDriver tutorial(manager, size, false, &languages);
    const QString suffix = QStringLiteral("-%1x%2-%3").arg(size.width()).arg(size.height()).arg(language);
    settle(800);
    shoot(tutorial, "5-close-button-guide" + suffix);
    tutorial.tap(QStringLiteral("guideButton"));
    settle(700);
    shoot(tutorial, "5-close-button" + suffix);
    SettingsStore::shared().remove(settingskeys::tutorialDone);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tutorialshots OUTPUT_DIR\n");
        return 2;
    }
    outputDir = QDir(QString::fromLocal8Bit(argv[1]));
    outputDir.mkpath(QStringLiteral("."));
    registerApplicationFonts();
    QTemporaryDir settings;
    SettingsStore::useFile(settings.filePath(QStringLiteral("settings.ini")));
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    for (const QString &language : AppLanguageManager::availableLanguages()) {
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            walkThrough(*clock, size, language);
            finishedBefore(size, language);
        }
    }
    return failures == 0 ? 0 : 1;
}
