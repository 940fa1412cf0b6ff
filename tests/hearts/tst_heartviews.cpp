/*
 * Loads the heart badge and the hearts pop-up from the Vellmoor QML module into a 390 by 844
 * window, then checks their size and position, the close button's round trip to its presenter, and
 * the title's language. Each test gets a fresh settings file and a fresh language manager in init.
 * load() exposes that manager to QML as appLanguageManager before the window is built, so the
 * screens bind to the test's own instance.
 */
#include "hearts/HeartManager.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "support/QmlWarnings.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The heart badge and the hearts pop-up as a presenter uses them on a 390 by 844 screen.
class HeartViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The counter gives each test a new file name, e.g. store-0.ini then store-1.ini, so no
        // test sees values an earlier one wrote.
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("store-%1.ini").arg(m_counter++)));
        // Made after the store is switched, so it reads the empty file and starts in English.
        m_languages = std::make_unique<AppLanguageManager>();
    }

    void badgeShowsTheUnlimitedMarkWhateverTheCount_data()
    {
        QTest::addColumn<int>("hearts");
        for (int hearts : { 0, 3, 5, 9 })
            QTest::addRow("%d hearts", hearts) << hearts;
    }

    void badgeShowsTheUnlimitedMarkWhateverTheCount()
    {
        QFETCH(int, hearts);
        // With the mark false, HeartManager starts from the stored count, so 3 and 9 arrive as
        // written while a stored 0 is restarted at 5; the badge must read the same in every case.
        SettingsStore::shared().setBool(QStringLiteral("isFirstLaunch"), false);
        SettingsStore::shared().setInteger(QStringLiteral("hearts"), hearts);
        HeartManager heartManager;
        QQmlApplicationEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("heartManager"), &heartManager);
        QQuickWindow *window = load(engine, "HeartView { objectName: 'badge' }");
        QVERIFY(window);

        auto *badge = window->findChild<QQuickItem *>(QStringLiteral("badge"));
        QVERIFY(badge);
        QCOMPARE(badge->size(), QSizeF(100, 50));
        auto *mark = window->findChild<QQuickItem *>(QStringLiteral("unlimitedMark"));
        QVERIFY(mark);
        QCOMPARE(mark->property("text").toString(), QStringLiteral("∞"));
    }

    void closeTabFlipsThePresentersFlagOnce()
    {
        QQmlApplicationEngine engine;
        // The presenter's flag is a window property so the test can read and reset it; flips
        // counts each isPresentEdited call, to show that one tap reports once.
        QQuickWindow *window = load(engine, R"(
            property bool showHeartAlert: true
            property int flips: 0
            HeartStatusView {
                anchors.fill: parent
                anchors.bottomMargin: 100
                isPresent: showHeartAlert
                onIsPresentEdited: value => { showHeartAlert = value; flips++ }
            })");
        QVERIFY(window);
        auto *close = window->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        QVERIFY(close);
        // Half the screen's height below the top of the pop-up's column, whatever space it is given.
        QCOMPARE(close->y(), 422.0);
        QCOMPARE(close->width(), 75.0);

        // The tap point is the button's centre mapped into window coordinates, so the layout
        // decides where the click lands.
        const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(window->property("showHeartAlert").toBool(), false);
        QCOMPARE(window->property("flips").toInt(), 1);

        // Opened again by its presenter, the tab still follows the presenter's flag.
        window->setProperty("showHeartAlert", true);
        // The point from the first tap is reused, so this passes only if the button sits where it
        // was before.
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(window->property("showHeartAlert").toBool(), false);
        QCOMPARE(window->property("flips").toInt(), 2);
    }

    void titleFollowsTheLanguage()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = load(engine, "HeartStatusView { anchors.fill: parent }");
        QVERIFY(window);
        auto *title = window->findChild<QQuickItem *>(QStringLiteral("title"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("∞ Hearts"));
        m_languages->setLanguage(QStringLiteral("de"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("∞ Herzen"));
        // "xx" has no table, so the key shows in sentence case, as in English.
        m_languages->setLanguage(QStringLiteral("xx"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("∞ Hearts"));
    }

private:
    // A phone-sized window holding `content`; null when it does not load.
    QQuickWindow *load(QQmlApplicationEngine &engine, const char *content)
    {
        // Lets the engine find the Vellmoor module compiled into the resources under qrc:/qt/qml.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), m_languages.get());
        // The content becomes the body of one Window and the closing brace is appended after it,
        // so content must be members or child objects, not a whole file.
        engine.loadData(
            QByteArray("import QtQuick\nimport Vellmoor\nWindow { width: 390; height: 844; visible: true\n")
            + content + "\n}\n");
        if (engine.rootObjects().isEmpty())
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // Waiting for exposure gives the items their final geometry before sizes and positions are
        // compared; a root that is not a window is null after qobject_cast and is returned as it
        // is.
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    QTemporaryDir m_dir;
    int m_counter = 0;
    std::unique_ptr<AppLanguageManager> m_languages;
};

VELLMOOR_QML_TEST_MAIN(HeartViewsTest)
#include "tst_heartviews.moc"
