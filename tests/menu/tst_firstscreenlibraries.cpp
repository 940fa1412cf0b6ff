#include "MenuWindow.h"

#include <QFile>

// What the first screen loads. QtQuick.Controls (its library and style, about 5 MB resident) waits
// for a screen that uses it: the maps' pager here.
class FirstScreenLibrariesTest : public QObject
{
    Q_OBJECT

private:
    static bool controlsLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/QtQuick/Controls/");
    }

private slots:
    void controlsLoadWithTheMapsNotWithTheMenu()
    {
        if (controlsLoaded())
            QSKIP("QtQuick.Controls was loaded before the test");
        MenuWindow w;
        QVERIFY(w.window && w.exposed && w.menu);
        QVERIFY(w.shows(QStringLiteral("menuColumn")));
        QVERIFY(!controlsLoaded());

        w.menu->toggleLevelMap();
        QTRY_VERIFY(w.taps.item(QStringLiteral("pager")));
        QVERIFY(controlsLoaded());
        QVERIFY(w.shows(QStringLiteral("mapTitle1")));
    }
};

QTEST_MAIN(FirstScreenLibrariesTest)
#include "tst_firstscreenlibraries.moc"
