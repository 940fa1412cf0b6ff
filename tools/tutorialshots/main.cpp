// tutorialshots OUTPUT_DIR: the tutorial at 390x844 and 375x667, in each of the six languages: each
// step with its guide and without (a piece selected, its marks showing), a conversion in
// mid-animation, the final guide, and the close button of a tutorial finished before, with the
// first guide and without. The steps run on a fake clock; only the drawing is given real time to
// settle.
#include "game/QuietFeedback.h"
#include "menu/TutorialDriver.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/FakeScheduler.h"
#include "tools/shots/ShotDriver.h"

#include <cstdio>

namespace {

using shots::settle;

// One tutorial on screen; the scenes that follow one another on it share it.
struct Tutorial
{
    GameCenterManager manager { CellState::player1 };
    std::unique_ptr<TutorialDriver> screen;
};

} // namespace

int main(int argc, char *argv[])
{
    shots::Driver driver(argc, argv,
        { .usage = QStringLiteral("OUTPUT_DIR"), .languages = AppLanguageManager::availableLanguages() });
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    std::unique_ptr<Tutorial> tutorial;

    const auto open = [&](QSize size, bool storyMode) -> QQuickWindow * {
        tutorial.reset();
        tutorial = std::make_unique<Tutorial>();
        tutorial->screen = std::make_unique<TutorialDriver>(tutorial->manager, size, storyMode, &driver.language());
        if (!tutorial->screen->model) {
            std::fprintf(stderr, "%s\n", qPrintable(tutorial->screen->errors()));
            return nullptr;
        }
        return &tutorial->screen->view;
    };
    // Brings the tutorial on screen further by `step`.
    const auto then = [&](const std::function<void(TutorialDriver &)> &step) {
        return [&, step](const shots::Pass &) -> QQuickWindow * {
            step(*tutorial->screen);
            return &tutorial->screen->view;
        };
    };
    const auto hideGuide = [](TutorialDriver &screen) {
        screen.tap(QStringLiteral("guideButton"));
        settle(700);
    };
    const auto next = [&clock](TutorialDriver &screen) {
        screen.tap(QStringLiteral("nextButton"));
        clock->advance(0.3);
        settle(800);
    };
    const auto select = [hideGuide](int row, int col) {
        return [hideGuide, row, col](TutorialDriver &screen) {
            hideGuide(screen);
            screen.tapCell(row, col);
        };
    };
    const auto tapCell = [](int row, int col) { return [row, col](TutorialDriver &screen) { screen.tapCell(row, col); }; };

    return driver.run({
        { "1-clone-guide-%size-%language", [&](const shots::Pass &pass) { return open(pass.size, true); }, 800 },
        { "1-clone-%size-%language", then(select(3, 2)), 600 },
        { "1-clone-done-%size-%language", then(tapCell(2, 1)), 700 },
        { "2-jump-guide-%size-%language", then(next), 0 },
        { "2-jump-%size-%language", then(select(3, 2)), 600, {}, true,
            [&] {
                tutorial->screen->tapCell(1, 2);
                settle(700);
            } },
        { "3-convert-guide-%size-%language", then(next), 0 },
        { "3-convert-%size-%language", then(select(3, 2)), 600 },
        { "3-convert-mid-conversion-%size-%language", then(tapCell(4, 2)), 250 },
        { "3-convert-done-%size-%language", then([](TutorialDriver &) { }), 1200 },
        { "4-last-%size-%language", then(next), 300 },
        { "4-last-mid-conversion-%size-%language", then([](TutorialDriver &screen) {
             screen.play({ 3, 1 }, { 2, 1 });
             screen.tapCell(2, 1);
             screen.tapCell(2, 2);
         }),
            250 },
        { "4-final-guide-%size-%language", then([&clock](TutorialDriver &screen) {
             clock->advance(0.75);
             settle(1200);
             screen.play({ 2, 2 }, { 1, 2 });
         }),
            900 },
        // The close button of a tutorial finished before.
        { "5-close-button-guide-%size-%language",
            [&](const shots::Pass &pass) {
                SettingsStore::shared().setBool(settingskeys::tutorialDone, true);
                return open(pass.size, false);
            },
            800 },
        { "5-close-button-%size-%language",
            then([](TutorialDriver &screen) { screen.tap(QStringLiteral("guideButton")); }), 700, {}, true,
            [] { SettingsStore::shared().remove(settingskeys::tutorialDone); } },
    });
}
