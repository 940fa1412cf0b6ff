// The main menu as the window's content, driven by taps on the fake clock from a fresh settings
// file: the faces, the story video, the info panel with its list buttons, the
// hearts pop-up, the language button and the way into online play.
#include "MenuWindow.h"
#include "game/GameController.h"
#include "match/MatchFakes.h"
#include "navigation/Destination.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/Localized.h"
#include "support/ConsoleCapture.h"
#include "support/Contrast.h"
#include "support/KitButtons.h"
#include "support/QmlWarnings.h"
#include "ui/Fonts.h"

#include <QColor>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The fill of the button face shown under `button` and the size of its label.
std::pair<QColor, double> shownFace(QQuickItem *button)
{
    std::pair<QColor, double> found { QColor(), 0 };
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->property("fillColor").isValid())
            found.first = item->property("fillColor").value<QColor>();
        if (item->property("secondShadowColor").isValid())
            found.second = item->property("size").toDouble();
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    if (button)
        visit(button);
    return found;
}

} // namespace

class MenuViewTest : public QObject
{
    Q_OBJECT

private:
    // Both phone sizes, in every language.
    static void phonesAndLanguages()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            for (const QString &code : AppLanguageManager::availableLanguages())
                QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(code)) << size << code;
        }
    }

    // The menu at `size` in `language`, its map pager shown.
    static bool showPager(MenuWindow &w, QSize size, const QString &language)
    {
        if (!w.window || !w.menu)
            return false;
        w.window->resize(size);
        if (!QTest::qWaitFor([&] { return w.window->contentItem()->size() == QSizeF(size); }))
            return false;
        w.language.setLanguage(language);
        w.menu->tapVersusAI();
        w.clock->advance(0.5);
        return QTest::qWaitFor([&] { return w.shows(QStringLiteral("pagerFace")); });
    }

    // The map (or the sealed card) of a page, once the pager has come to rest on that page.
    static QQuickItem *restOnPage(MenuWindow &w, int page)
    {
        w.menu->selectMap(page);
        QQuickItem *tab = w.anyItem(QStringLiteral("mapPage%1").arg(page));
        QQuickItem *map = MenuWindow::anyItem(tab, QStringLiteral("levelMap"));
        if (!map)
            map = MenuWindow::anyItem(tab, QStringLiteral("sealedCard"));
        const bool centred = map && QTest::qWaitFor([&] {
            return std::abs(map->mapToScene(QPointF(map->width() / 2, 0)).x() - w.window->width() / 2.0)
                < 0.5;
        });
        return centred ? map : nullptr;
    }

    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Where a centred text draws its letters, in the scene: its lines, without its padding.
    static QRectF letters(const QQuickItem *text)
    {
        const double width = text->property("contentWidth").toDouble();
        return text->mapRectToScene(QRectF((text->width() - width) / 2,
            text->property("topPadding").toDouble(), width, text->property("contentHeight").toDouble()));
    }

    // The closing page's two texts: the letters of the outlined one (its face), and the second line.
    static std::array<QQuickItem *, 2> closingTexts(MenuWindow &w)
    {
        return { w.anyItem(QStringLiteral("onlyIfText"))->childItems().constLast(),
            w.anyItem(QStringLiteral("findMapsText")) };
    }

    // The lines a text item draws, laid out as Qt Quick lays out plain text: its font, wrapped at
    // word breaks within its width inside its padding.
    static QStringList drawnLines(const QQuickItem *text)
    {
        const QString content = text->property("text").toString();
        QTextLayout layout(content, text->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        const double width = text->width() - text->property("leftPadding").toDouble()
            - text->property("rightPadding").toDouble();
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(content.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        return lines;
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    void startStoryAndPager()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        // Shown: progress restored, switches written, music started.
        for (const char *key : { "sound", "music", "haptic" })
            QVERIFY(w.store().boolValue(QLatin1String(key)));
        QVERIFY(!w.quiet.log->entries.filter(QStringLiteral("soundtrack")).isEmpty());
        QCOMPARE(w.manager.achievedLevel(), 1);
        w.clock->advance(1.0);
        QVERIFY(w.menu->isBackgroundShown());

        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        // The story's player is made at the tap, unseen until the step.
        QVERIFY(w.anyItem(QStringLiteral("storyVideo"))->property("item").value<QQuickItem *>());
        QVERIFY(!w.shows(QStringLiteral("storyVideo")));
        w.clock->advance(0.5);
        QVERIFY(w.menu->showVideoPlayer());
        QVERIFY(w.shows(QStringLiteral("storyVideo")));
        w.menu->storyVideoEnded(); // the video's own end
        QTRY_VERIFY(w.shows(QStringLiteral("pagerFace")));
        w.clock->advance(1.0);
        QVERIFY(!w.menu->showVideoPlayer());

        // Four dots, only the selected one large; a dot selects its page.
        QCOMPARE(w.taps.item(QStringLiteral("pageDot1"))->childItems().first()->width(), 32.0);
        QCOMPARE(w.taps.item(QStringLiteral("pageDot2"))->childItems().first()->width(), 8.0);
        QVERIFY(!w.shows(QStringLiteral("continueTexts")));
        QVERIFY(w.tap(QStringLiteral("pageDot4")));
        QCOMPARE(w.menu->selectedMap(), 4);
        QVERIFY(w.shows(QStringLiteral("continueTexts")));

        QVERIFY(w.tap(QStringLiteral("backButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("menuColumn")) && !w.shows(QStringLiteral("pagerFace")));
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        w.clock->advance(0.5);
        QVERIFY(!w.menu->showVideoPlayer());
        QTRY_VERIFY(w.shows(QStringLiteral("pagerFace")));
    }

    // A story whose file is missing is known as soon as its view is made, at the tap, but ends only
    // from the step that shows it: then the map opens under the fading layer and the music plays
    // again (the step itself stops it).
    void aMissingStoryGivesWayToTheMap()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        ConsoleCapture console;
        const QUrl missing = QUrl::fromLocalFile(w.dir.filePath(QStringLiteral("no-story.mp4")));
        w.anyItem(QStringLiteral("menuView"))->setProperty("storySource", missing);
        w.clock->advance(1.0);

        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        QQuickItem *view = w.anyItem(QStringLiteral("storyVideo"))->property("item").value<QQuickItem *>();
        QVERIFY(view);
        QCOMPARE(view->property("source").toUrl(), missing);
        w.clock->advance(0.49);
        QVERIFY(!w.menu->showVideoPlayer() && !w.menu->showLevelMap());
        QVERIFY(console.lines().isEmpty());
        w.clock->advance(0.01);
        QVERIFY(w.menu->showVideoPlayer());
        QVERIFY(w.menu->showLevelMap());
        QCOMPARE(w.menu->videoPlayerOpacity(), 0.0);
        QCOMPARE(w.quiet.log->entries.filter(QRegularExpression("^soundtrack.wav (play|stop)$")).last(),
            QStringLiteral("soundtrack.wav play"));
        QCOMPARE(console.lines(), QStringList { "Story video skipped: file missing (" + missing.toDisplayString() + ")" });
        w.clock->advance(1.0);
        QVERIFY(!w.menu->showVideoPlayer());
        QTRY_VERIFY(w.shows(QStringLiteral("pagerFace")));
        QCOMPARE(console.lines().size(), 1);
    }

    // Every capsule of the menu, of its info panel and of the reset alert answers a finger.
    void kitButtonsAnswerAFinger()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        SteppedAnimationDriver frames;
        frames.step(600);
        kitbuttons::allAnswerAFinger(w.window, w.anyItem(QStringLiteral("menuColumn")), frames, 6);
        QVERIFY(!w.menu->showLevelMap());
        QVERIFY(w.tap(QStringLiteral("infoButton")));
        frames.step(700);
        kitbuttons::allAnswerAFinger(w.window, w.anyItem(QStringLiteral("infoPanel")), frames, 3);
        QVERIFY(w.menu->showCreditScreen());
        QVERIFY(w.tap(QStringLiteral("resetGameButton")));
        frames.step(700);
        kitbuttons::allAnswerAFinger(w.window, w.anyItem(QStringLiteral("resetAlert")), frames, 2);
        QVERIFY(w.menu->showResetGameAlert());
    }

    // At both phone sizes and in every language: the portal plate behind the pages lies exactly
    // under the map of every page, and on the closing page the two texts stay inside the portal's
    // opening, clear of its rim and under its arch.
    void thePlateMatchesTheMapsAndTheTextsStayInsideThePortal_data() { phonesAndLanguages(); }
    void thePlateMatchesTheMapsAndTheTextsStayInsideThePortal()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        MenuWindow w([](SettingsStore &store) { store.setBool(QStringLiteral("hasLaunchedBefore"), true); });
        QVERIFY(showPager(w, size, language));

        const QQuickItem *plate = w.anyItem(QStringLiteral("pagerPlate"));
        for (int page = 1; page <= 4; ++page) {
            const QQuickItem *map = restOnPage(w, page);
            QVERIFY(map);
            const QRectF mapArea = sceneRect(map);
            const QRectF plateArea = sceneRect(plate);
            for (const auto &[a, b] : { std::pair { mapArea.topLeft(), plateArea.topLeft() },
                     std::pair { mapArea.bottomRight(), plateArea.bottomRight() } })
                QVERIFY2((a - b).manhattanLength() < 1,
                    qPrintable(QStringLiteral("page %1: map %2,%3 plate %4,%5")
                                   .arg(page)
                                   .arg(a.x())
                                   .arg(a.y())
                                   .arg(b.x())
                                   .arg(b.y())));
        }

        // The opening of the portal picture (351 by 422), inside its pale rim: straight sides at 72.5
        // and 277.5, an arch of radius 102.5 about (175, 170) above, the mist's floor at 382.
        const QRectF plateArea = sceneRect(plate);
        const auto insideOpening = [&](QPointF scene) {
            const QPointF p((scene.x() - plateArea.x()) * 351 / plateArea.width(),
                (scene.y() - plateArea.y()) * 422 / plateArea.height());
            const bool sides = p.x() >= 72.5 && p.x() <= 277.5 && p.y() <= 382;
            const bool arch = p.y() >= 170 || std::hypot(p.x() - 175, p.y() - 170) <= 102.5;
            return sides && arch;
        };
        QVERIFY(w.shows(QStringLiteral("continueTexts")));
        for (const QQuickItem *text : closingTexts(w)) {
            const QRectF drawn = letters(text);
            for (const QPointF corner :
                { drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight() })
                QVERIFY2(insideOpening(corner),
                    qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 in plate %6,%7 %8x%9")
                                   .arg(text->property("text").toString())
                                   .arg(drawn.x())
                                   .arg(drawn.y())
                                   .arg(drawn.width())
                                   .arg(drawn.height())
                                   .arg(plateArea.x())
                                   .arg(plateArea.y())
                                   .arg(plateArea.width())
                                   .arg(plateArea.height())));
        }
    }

    // On the closing page, wrapped as each phone wraps them, neither text leaves one character (or
    // only its punctuation) alone on its last line, and the second line's letters read clearly on
    // the portal behind them.
    void theClosingTextsKeepWholeLastLinesAndReadOnThePortal_data() { phonesAndLanguages(); }
    void theClosingTextsKeepWholeLastLinesAndReadOnThePortal()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        MenuWindow w([](SettingsStore &store) { store.setBool(QStringLiteral("hasLaunchedBefore"), true); });
        QVERIFY(showPager(w, size, language));
        QVERIFY(restOnPage(w, 4));
        QVERIFY(w.shows(QStringLiteral("continueTexts")));

        const auto [onlyIf, findMaps] = closingTexts(w);
        for (const QQuickItem *text : { onlyIf, findMaps }) {
            const QStringList lines = drawnLines(text);
            // The same lines as the item draws.
            QCOMPARE(lines.size(), text->property("lineCount").toInt());
            const QString last = lines.constLast();
            const auto lastLetters
                = std::count_if(last.begin(), last.end(), [](QChar c) { return c.isLetter(); });
            QVERIFY2(lines.size() == 1 || lastLetters >= 2, qPrintable(lines.join(QLatin1String(" | "))));
        }

        // The portal behind the second line's letters: the pixels its letters change.
        // The first line stays hidden meanwhile: its shadows reach down towards the second.
        QQuickItem *firstLine = w.anyItem(QStringLiteral("onlyIfText"));
        firstLine->setOpacity(0);
        findMaps->setOpacity(0);
        const QImage portal = w.window->grabWindow();
        findMaps->setOpacity(1);
        const QImage drawn = w.window->grabWindow();
        firstLine->setOpacity(1);
        const double scale = portal.devicePixelRatio();
        const QRectF area = letters(findMaps);
        const QRect pixels
            = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & portal.rect();
        QList<double> behind;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor under = portal.pixelColor(x, y);
                const QColor over = drawn.pixelColor(x, y);
                if (std::max({ std::abs(under.redF() - over.redF()), std::abs(under.greenF() - over.greenF()),
                        std::abs(under.blueF() - over.blueF()) })
                    > 0.1)
                    behind.append(contrast::luminance(under));
            }
        }
        QVERIFY(behind.size() > 500);
        // The portal as most of the letters meet it: a star or the darker sides under a few of
        // them do not decide.
        const auto middle = behind.begin() + behind.size() / 2;
        std::nth_element(behind.begin(), middle, behind.end());
        const QColor ink = findMaps->property("color").value<QColor>();
        QCOMPARE(ink.alphaF(), 1.0);
        const double ratio = contrast::ratio(contrast::luminance(ink), *middle);
        QVERIFY2(ratio >= 4.5,
            qPrintable(QStringLiteral("%1 on a portal of luminance %2: %3:1")
                           .arg(ink.name())
                           .arg(*middle)
                           .arg(ratio)));
    }

    void infoPanelAndListButtons()
    {
        MenuWindow w([](SettingsStore &store) {
            store.setInteger(QStringLiteral("achievedLevel"), 12);
            store.setInteger(QStringLiteral("currentBundle"), 2);
            store.setBool(QStringLiteral("hasLaunchedBefore"), true);
            store.setBool(QStringLiteral("tutorialDone"), true);
        });
        QVERIFY(w.window && w.menu);
        QVERIFY(w.tap(QStringLiteral("infoButton")));
        QVERIFY(w.menu->showCreditScreen());
        QTRY_COMPARE(w.anyItem(QStringLiteral("infoPanel"))->scale(), 1.0); // the panel's spring
        QVERIFY(w.shows(QStringLiteral("creditCard")));
        QVERIFY(w.tap(QStringLiteral("rateUsButton")));
        QCOMPARE(w.rating.requests(), 1);

        // HOW_TO_PLAY opens the tutorial over the menu; its close button comes back to the panel.
        QVERIFY(w.tap(QStringLiteral("howToPlayButton")));
        QCOMPARE(w.manager.path().size(), 1);
        QVERIFY(!w.manager.path().first().value<PathEntry>().storyMode());
        QCOMPARE(w.depth(), 2);
        QTRY_VERIFY(!w.shows(QStringLiteral("menuLayers"))); // hidden under the tutorial
        QVERIFY(w.tap(QStringLiteral("closeButton")));
        QCOMPARE(w.depth(), 1);
        QVERIFY(w.manager.path().isEmpty());
        QTRY_VERIFY(w.shows(QStringLiteral("infoPanel")));

        // CANCEL changes nothing.
        QVERIFY(w.tap(QStringLiteral("resetGameButton")));
        QVERIFY(w.shows(QStringLiteral("resetAlert")));
        // It springs in as the other pop-ups do.
        QQuickItem *alertCard = MenuWindow::anyItem(w.anyItem(QStringLiteral("resetAlert")), QStringLiteral("alertCard"));
        QVERIFY(alertCard->scale() < 0.5);
        QTRY_COMPARE(alertCard->scale(), 1.0);
        // The reset, which loses progress, wears the loud red face of VERSUS_AI; CANCEL the calm one
        // of ONLINE_BATTLE; both labels are one size.
        const auto face = [&](const char *button) { return shownFace(w.anyItem(QLatin1String(button))); };
        QCOMPARE(face("resetConfirmButton").first, face("versusAIButton").first);
        QCOMPARE(face("resetCancelButton").first, face("onlineBattleButton").first);
        QVERIFY(face("resetConfirmButton").first != face("resetCancelButton").first);
        QVERIFY(face("resetConfirmButton").second > 0);
        QCOMPARE(face("resetConfirmButton").second, face("resetCancelButton").second);
        QVERIFY(w.tap(QStringLiteral("resetCancelButton")));
        QVERIFY(!w.shows(QStringLiteral("resetAlert")));
        QVERIFY(w.menu->showCreditScreen());
        QCOMPARE(w.store().integerValue(QStringLiteral("achievedLevel")), 12);
        QCOMPARE(w.store().integerValue(QStringLiteral("currentBundle")), 2);
        QCOMPARE(w.manager.achievedLevel(), 12);
        QCOMPARE(w.manager.currentBundle(), 2);
        QVERIFY(w.store().boolValue(QStringLiteral("hasLaunchedBefore")));

        // RESET_GAME_2: progress 1 and 1, the panel closed.
        QVERIFY(w.tap(QStringLiteral("resetGameButton")));
        // The alert is built anew each time it opens.
        alertCard = MenuWindow::anyItem(w.anyItem(QStringLiteral("resetAlert")), QStringLiteral("alertCard"));
        QVERIFY(alertCard && alertCard->scale() < 0.5);
        QTRY_COMPARE(alertCard->scale(), 1.0);
        QVERIFY(w.tap(QStringLiteral("resetConfirmButton")));
        QVERIFY(!w.shows(QStringLiteral("resetAlert")));
        QVERIFY(!w.menu->showCreditScreen());
        QTRY_VERIFY(!w.shows(QStringLiteral("infoPanel"))); // its closing lasts a millisecond
        QCOMPARE(w.store().integerValue(QStringLiteral("achievedLevel")), 1);
        QCOMPARE(w.store().integerValue(QStringLiteral("currentBundle")), 1);
        QCOMPARE(w.manager.achievedLevel(), 1);
        QCOMPARE(w.manager.currentBundle(), 1);
        QVERIFY(!w.store().boolValue(QStringLiteral("hasLaunchedBefore")));

        // The next VERSUS_AI shows the story video again.
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        w.clock->advance(0.5);
        QVERIFY(w.shows(QStringLiteral("storyVideo")));
        QCOMPARE(w.menu->videoPlayerOpacity(), 1.0);
        QVERIFY(!w.menu->showLevelMap());

        // A tap on the backdrop closes the panel.
        w.menu->storyVideoEnded();
        w.clock->advance(1.0);
        QVERIFY(w.tap(QStringLiteral("backButton")));
        QVERIFY(w.tap(QStringLiteral("infoButton")));
        QVERIFY(w.menu->showCreditScreen());
        w.tapCorner();
        QVERIFY(!w.menu->showCreditScreen());
    }

    // What the first screen does not show is not built with it: the info panel, the hearts pop-up
    // and the map pages are built the first time they open and kept; the matchmaker sheet is built
    // each time it opens and is gone once it closes.
    void hiddenPartsAreBuiltWhenFirstShown_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("kept");
        QTest::newRow("info panel") << "infoPanel"
                                    << "creditCard" << true;
        QTest::newRow("hearts pop-up") << "heartsPopUp"
                                       << "closeButton" << true;
        QTest::newRow("map pages") << "pagerFace"
                                   << "mapPage1" << true;
        QTest::newRow("maps background picture") << "mapsBackground"
                                                 << "mapsBackgroundPicture" << true;
        QTest::newRow("matchmaker sheet") << "matchmakerSheet"
                                          << "cancelButton" << false;
    }
    void hiddenPartsAreBuiltWhenFirstShown()
    {
        QFETCH(QString, holder);
        QFETCH(QString, part);
        QFETCH(bool, kept);
        FakeGameService service;
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        QQuickItem *shell = w.anyItem(holder);
        QVERIFY(shell);
        // A picture counts as built once it has something to decode.
        const auto built = [&] {
            QQuickItem *item = MenuWindow::anyItem(shell, part);
            return item
                && (!item->inherits("QQuickImageBase") || !item->property("source").toUrl().isEmpty());
        };
        QVERIFY(!built());
        const auto toggle = [&](bool open) {
            if (holder == "infoPanel")
                open ? w.menu->toggleCreditScreen() : w.menu->closeCreditScreen();
            else if (holder == "heartsPopUp")
                open ? w.menu->toggleHeartAlert() : w.menu->closeHeartAlert();
            else if (holder == "pagerFace" || holder == "mapsBackground")
                w.menu->toggleLevelMap();
            else
                open ? w.menu->openMatchmaking() : w.manager.setIsMatchmakingPresented(false);
        };
        toggle(true);
        QTRY_VERIFY(built());
        toggle(false);
        QTRY_COMPARE(built(), kept);
    }

    void heartsLanguageAndOnline()
    {
        FakeGameService service;
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        QVERIFY(w.tap(QStringLiteral("heartBadge")));
        QVERIFY(w.shows(QStringLiteral("heartsBackdrop")));
        QTRY_COMPARE(w.anyItem(QStringLiteral("heartsPopUp"))->scale(), 1.0);
        w.tapCorner();
        QVERIFY(!w.menu->showHeartAlert());
        QVERIFY(!w.shows(QStringLiteral("heartsBackdrop")));
        QTRY_VERIFY(!w.shows(QStringLiteral("heartsPopUp"))); // its closing lasts a millisecond

        // The info panel and the map pages are built the first time they show, and kept.
        w.menu->toggleCreditScreen();
        QTRY_VERIFY(w.shows(QStringLiteral("howToPlayButton")));
        w.menu->closeCreditScreen();
        w.menu->toggleLevelMap();
        QTRY_VERIFY(w.shows(QStringLiteral("mapTitle1")));
        w.menu->toggleLevelMap();
        QTRY_VERIFY(!w.shows(QStringLiteral("pagerFace")) && !w.shows(QStringLiteral("infoPanel")));

        // Every text of the menu, shown or not, changes with each tap; the face and the page stay.
        w.menu->selectMap(3);
        const QList<std::pair<QString, QString>> texts {
            { "onlineBattleButton", "ONLINE_BATTLE" },
            { "versusAIButton", "VERSUS_AI" },
            { "howToPlayButton", "HOW_TO_PLAY" },
            { "rateUsButton", "RATE_US" },
            { "resetGameButton", "RESET_GAME" },
            { "mapTitle1", "INTO_VALLEY" },
            { "mapTitle2", "CROSS_RIVER" },
            { "mapTitle3", "GETTING_HOT" },
            { "mapTitle4", "BE_CONTINUED" },
        };
        const QStringList order { "tr", "de", "fr", "es", "zh-Hans", "en" };
        QSet<QString> titles;
        for (const QString &code : order) {
            QVERIFY(w.tap(QStringLiteral("languageButton")));
            QCOMPARE(w.language.currentLanguage(), code);
            for (const auto &[name, key] : texts) {
                QQuickItem *item = w.anyItem(name);
                QVERIFY2(item, qPrintable(name));
                QVERIFY2(item->property("text").toString().endsWith(localized(key, code)),
                    qPrintable(code + ": " + name));
            }
            QVERIFY(w.shows(QStringLiteral("menuColumn")));
            QVERIFY(!w.menu->showLevelMap());
            QCOMPARE(w.menu->selectedMap(), 3);
            titles.insert(w.textOf(QStringLiteral("onlineBattleButton")));
        }
        QCOMPARE(titles.size(), 6); // every language has its own words

        // ONLINE_BATTLE opens only the sheet; a match pushes the online game, 8 by 5.
        QVERIFY(w.tap(QStringLiteral("onlineBattleButton")));
        QVERIFY(w.manager.isMatchmakingPresented());
        QVERIFY(w.manager.path().isEmpty());
        QCOMPARE(w.depth(), 1);
        w.manager.setMatch(std::make_shared<FakeMatch>());
        QCOMPARE(w.depth(), 2);
        auto *game = w.topScreen()->property("game").value<GameController *>();
        QVERIFY(game);
        QCOMPARE(game->gameType(), GameType::multiplayer);
        QCOMPARE(game->rows(), 8);
        QCOMPARE(game->cols(), 5);
        QVERIFY(game->board()->obstacles().empty());
    }
};

VELLMOOR_QML_TEST_MAIN(MenuViewTest)
#include "tst_menuview.moc"
