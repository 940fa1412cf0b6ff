// The matchmaker sheet with its real animations, in real time, over the in-process game service:
// through the sign-in, the search, a failure, another search, a found match and a cancel, what the
// window shows once the sheet is still must be what the coordinator says of that stage.
#include "gameservice/Scenario.h"
#include "match/GameCenterManager.h"
#include "match/GameCenterViewCoordinator.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/Localized.h"
#include "support/InProcessGameService.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"
#include "ui/Fonts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

using namespace gameservice;
using Stage = matchmakersheet::Stage;

namespace {

const QColor backdrop(0x14, 0x0b, 0x33);

// What the sheet must show at one stage, in the window's pixels and its items.
struct Expected
{
    Stage stage;
    QString status; // the status line, in the sheet's language
    bool busy; // progress gems drawn
    bool invite; // invite row shown
    bool searchAgain;
    QString close; // the close button's label
};

// A red gem of the progress row over the violet panel, at any step of its pulse.
bool isGemRed(QRgb pixel)
{
    return qRed(pixel) > 170 && qGreen(pixel) < 110 && qRed(pixel) > qBlue(pixel);
}

// The lavender of the card's face, top to bottom.
bool isCardFace(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) > 120 && qGreen(pixel) > 100;
}

int count(const QImage &image, const QRect &area, bool (*match)(QRgb))
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += match(image.pixel(x, y)) ? 1 : 0;
    return found;
}

// Ada's sheet in a phone-sized window, the app in `language`, with Bob on the same service.
struct SheetWindow
{
    explicit SheetWindow(const QString &language)
    {
        manager.setGameService(&ada);
        languages.setLanguage(language);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), &languages);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/match/GameCenterView.qml")));
        sheet.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            { { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) } })));
        errors = component.errorString();
        if (!sheet)
            return;
        window.resize(390, 844);
        window.setColor(backdrop);
        sheet->setParentItem(window.contentItem());
        sheet->setSize(window.size());
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // Starts Ada's sign-in; the match state hears its result as the menu's handler passes it on.
    void signIn()
    {
        ada.setAuthenticateHandler(
            [this](const SignInViewController *controller, const std::optional<Error> &error) {
                manager.handleAuthentication(controller, error);
            });
    }

    QQuickItem *item(const char *name) const { return sheet->findChild<QQuickItem *>(QLatin1String(name)); }
    GameCenterViewCoordinator *coordinator() const
    {
        return sheet->findChild<GameCenterViewCoordinator *>(QStringLiteral("coordinator"));
    }
    bool shows(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    bool tap(const char *name)
    {
        QQuickItem *target = item(name);
        if (!target || !target->isVisible())
            return false;
        QTest::mouseClick(&window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        return true;
    }
    QString text(const char *name) const
    {
        return item(name) ? item(name)->property("text").toString() : QString();
    }

    // Waits until the sheet is still, then compares what is drawn with `expected`; one line per
    // difference.
    QStringList differences(const Expected &expected)
    {
        QStringList lines;
        const QStringList running = realtime::waitUntilStill(sheet.get());
        if (!running.isEmpty())
            lines << QStringLiteral("never still: ") + running.join(QStringLiteral(", "));
        GameCenterViewCoordinator *logic = coordinator();
        if (!logic)
            return lines << QStringLiteral("no sheet is open");
        if (logic->stage() != expected.stage)
            lines
                << QStringLiteral("stage %1, expected %2").arg(int(logic->stage())).arg(int(expected.stage));
        const QImage image = realtime::grab(&window);
        const QRect panel = realtime::areaOf(&window, item("statusPanel"), image);
        const int red = count(image, panel, isGemRed);
        if ((red > 0) != expected.busy)
            lines << QStringLiteral("%1 red gem pixels drawn in the status panel").arg(red);
        if (shows("progress") != expected.busy)
            lines << QStringLiteral("progress shown: %1").arg(shows("progress"));
        if (text("status") != expected.status)
            lines << QStringLiteral("status \"%1\", expected \"%2\"").arg(text("status"), expected.status);
        if (shows("inviteRow") != expected.invite)
            lines << QStringLiteral("invite row shown: %1").arg(shows("inviteRow"));
        if (shows("searchAgainButton") != expected.searchAgain)
            lines << QStringLiteral("search-again shown: %1").arg(shows("searchAgainButton"));
        if (text("cancelButton") != expected.close)
            lines << QStringLiteral("close button \"%1\", expected \"%2\"")
                         .arg(text("cancelButton"), expected.close);
        // Everything the sheet shows stays on the card, and the card on the screen.
        const QRectF card
            = item("card")->mapRectToScene(QRectF(0, 0, item("card")->width(), item("card")->height()));
        if (!QRectF(0, 0, window.width(), window.height()).contains(card))
            lines << QStringLiteral("card outside the window");
        for (const char *name :
            { "title", "statusPanel", "inviteRow", "searchAgainButton", "cancelButton" }) {
            QQuickItem *part = item(name);
            if (part && part->isVisible()
                && !card.contains(part->mapRectToScene(QRectF(0, 0, part->width(), part->height()))))
                lines << QStringLiteral("%1 sticks out of the card").arg(QLatin1String(name));
        }
        return lines;
    }

    // Once the sheet has closed: no card left in the window.
    bool drawsNoCard()
    {
        if (!realtime::waitFor([this] { return !sheet->isVisible(); }))
            return false;
        const QImage image = realtime::grab(&window);
        return count(image, image.rect(), isCardFace) == 0;
    }

    QString words(const char *key, const QString &name = {}) const
    {
        return localized(QLatin1String(key), languages.currentLanguage()).replace(QStringLiteral("%1"), name);
    }

    realtime::RealClock clock;
    InProcessHub hub;
    InProcessGameService ada { &hub, QStringLiteral("Ada") };
    InProcessGameService bob { &hub, QStringLiteral("Bob") };
    AppLanguageManager languages;
    GameCenterManager manager { CellState::player1 };
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> sheet;
    QString errors;
    bool exposed = false;
};

} // namespace

class SheetRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // Signed out, signing in, searching, a failed invitation, another search, and a match.
    void fromSignInToAMatchTheSheetDrawsWhereTheSearchStands_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Chinese") << "zh-Hans";
    }

    void fromSignInToAMatchTheSheetDrawsWhereTheSearchStands()
    {
        QFETCH(QString, language);
        SheetWindow w(language);
        QVERIFY2(w.sheet, qPrintable(w.errors));
        QVERIFY(w.exposed);
        const QString cancel = w.words("CANCEL"), close = w.words("MATCHMAKER_CLOSE");

        // Opened before the sign-in: no search has run, so nothing says that none was found.
        w.manager.setIsMatchmakingPresented(true);
        QVERIFY(realtime::waitFor([&] { return w.coordinator() != nullptr; }));
        QStringList wrong = w.differences(
            { Stage::signingIn, w.words("MATCHMAKER_SIGNING_IN"), true, false, false, cancel });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // The menu's sign-in succeeds: the search starts by itself.
        w.signIn();
        QVERIFY(realtime::waitFor([&] { return w.coordinator()->stage() == Stage::searching; }));
        wrong
            = w.differences({ Stage::searching, w.words("MATCHMAKER_SEARCHING"), true, true, false, cancel });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // An invitation to nobody fails; the sheet stays open and says why.
        w.item("inviteName")->setProperty("text", QStringLiteral("Nobody"));
        QVERIFY(w.tap("inviteButton"));
        QVERIFY(realtime::waitFor([&] { return w.coordinator()->stage() == Stage::failed; }));
        wrong = w.differences({ Stage::failed, w.words("MATCHMAKER_UNKNOWN_PLAYER", QStringLiteral("Nobody")),
            false, true, true, close });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // Another search, and Bob looks for a game too: the sheet closes on the match.
        QVERIFY(w.tap("searchAgainButton"));
        wrong
            = w.differences({ Stage::searching, w.words("MATCHMAKER_SEARCHING"), true, true, false, cancel });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        scenario::Device bob { &w.bob };
        bob.signIn();
        QVERIFY(realtime::waitFor([&] { return w.bob.isAuthenticated(); }));
        bob.search();
        QVERIFY(realtime::waitFor([&] { return w.manager.isMatched() && bob.heard.match; }));
        QVERIFY(!w.manager.isMatchmakingPresented());
        QVERIFY(w.drawsNoCard());
        QCOMPARE(w.manager.otherPlayerName(), QStringLiteral("Bob"));
    }

    void cancellingASearchClosesTheSheetWithoutAMatch()
    {
        SheetWindow w(QStringLiteral("de"));
        QVERIFY2(w.sheet, qPrintable(w.errors));
        w.signIn();
        QVERIFY(realtime::waitFor([&] { return w.ada.isAuthenticated(); }));
        w.manager.setIsMatchmakingPresented(true);
        QVERIFY(realtime::waitFor(
            [&] { return w.coordinator() && w.coordinator()->stage() == Stage::searching; }));
        QStringList wrong = w.differences(
            { Stage::searching, w.words("MATCHMAKER_SEARCHING"), true, true, false, w.words("CANCEL") });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        QVERIFY(w.tap("cancelButton"));
        QVERIFY(w.drawsNoCard());
        QVERIFY(!w.manager.isMatchmakingPresented());
        QVERIFY(!w.manager.isMatched());
        QVERIFY(w.manager.path().isEmpty());

        // Bob searching now finds no one: Ada's search really stopped.
        scenario::Device bob { &w.bob };
        bob.signIn();
        QVERIFY(realtime::waitFor([&] { return w.bob.isAuthenticated(); }));
        bob.search();
        QTest::qWait(300);
        QVERIFY(!bob.heard.match);
        QVERIFY(bob.matchmaker->isSearching());
    }
};

VELLMOOR_QML_TEST_MAIN(SheetRealTimeTest)
#include "tst_sheetrealtime.moc"
