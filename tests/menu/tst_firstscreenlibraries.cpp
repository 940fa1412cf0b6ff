#include "MenuWindow.h"
#include "match/MatchFakes.h"
#include "support/QmlWarnings.h"

#include <QFile>

#include <functional>

// What the first screen loads. The menu's parts that it does not show are named by address, so
// their files, and the libraries that only they import, wait for the first time each part opens:
// QtQuick.Controls (its library and style, about 5 MB resident) for the maps' pager, Qt Quick
// Shapes for the info panel's credits card, Qt Multimedia's QML for the story video.
class FirstScreenLibrariesTest : public QObject
{
    Q_OBJECT

private:
    static bool loaded(const char *library)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }

private slots:
    void partsLoadTheirLibrariesWhenFirstOpened()
    {
        struct Part
        {
            const char *name;
            const char *library;
            std::function<void(MenuWindow &)> open;
            std::function<void(MenuWindow &)> close;
        };
        const Part parts[] = {
            { "maps' pager", "/QtQuick/Controls/", [](MenuWindow &w) { w.menu->toggleLevelMap(); },
                [](MenuWindow &w) {
                    QTRY_VERIFY(w.shows(QStringLiteral("mapTitle1")));
                    w.menu->toggleLevelMap();
                } },
            { "info panel", "libQt6QuickShapes", [](MenuWindow &w) { w.menu->toggleCreditScreen(); },
                [](MenuWindow &w) { w.menu->closeCreditScreen(); } },
            { "story video", "libQt6MultimediaQuick",
                [](MenuWindow &w) {
                    QTRY_VERIFY(w.tap(QStringLiteral("versusAIButton")));
                    w.clock->advance(0.5);
                },
                [](MenuWindow &) {} },
        };
        for (const Part &part : parts) {
            if (loaded(part.library))
                QSKIP(qPrintable(QStringLiteral("%1 was loaded before the test").arg(part.library)));
        }
        FakeGameService service;
        MenuWindow w;
        QVERIFY(w.window && w.exposed && w.menu);
        QVERIFY(w.shows(QStringLiteral("menuColumn")));
        for (const Part &part : parts)
            QVERIFY2(!loaded(part.library), part.name);
        for (const Part &part : parts) {
            part.open(w);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY2(loaded(part.library), part.name);
            part.close(w);
        }
    }
};

VELLMOOR_QML_TEST_MAIN(FirstScreenLibrariesTest)
#include "tst_firstscreenlibraries.moc"
