/*
 * Tests the invitation prompt's QML view over an in-process service. PromptView loads
 * InvitePrompt.qml into a 390 by 700 QQuickView, takes the InvitePromptModel from the root
 * object's "model" property, points it at a service and finds items by object name so the test can
 * read their texts and tap them with simulated clicks. One test signs two players in with a
 * fake-clock wait and checks the prompt appears, names the inviter and accepts by touch; the other
 * emits invitations straight from the service and checks that a name holding markup is shown as
 * plain text.
 */
#include "Scenario.h"

#include "platform/gameservice/InvitePromptModel.h"
#include "support/FakeScheduler.h"
#include "support/InProcessGameService.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace gameservice;

namespace {

// The prompt over a phone-sized view, following `service`.
struct PromptView
{
    explicit PromptView(GameService *service)
    {
        // The QML module is served from resources, so its import path is added before the source
        // is set.
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setColor(QColor("#2e6b4f"));
        view.resize(390, 700);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/match/InvitePrompt.qml")));
        // If the QML does not load, model stays null and exposed stays false; tests check model
        // first and fail there instead of dereferencing it.
        if (view.status() != QQuickView::Ready)
            return;
        model = view.rootObject()->property("model").value<InvitePromptModel *>();
        // The model must follow the service before invitations arrive, or it never hears them.
        model->setService(service);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    QQuickItem *item(const char *name) const
    {
        // Finds by object name and yields null when no item has it; callers use the result without
        // checking.
        return view.rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }

    // Once the card has sprung in, where a finger can find its buttons.
    bool settled() const { return item("alertCard")->scale() == 1.0; }

    void tap(const char *name)
    {
        // Clicks the item's centre in scene coordinates; a 100 by 40 button placed at scene point
        // (20, 600) is clicked at (70, 620).
        QQuickItem *target = item(name);
        QTest::mouseClick(&view, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    QQuickView view;
    InvitePromptModel *model = nullptr;
    bool exposed = false;
};

// The texts drawn under `item`.
QList<QQuickItem *> texts(QQuickItem *item)
{
    // Walks the tree depth first, putting each Text item before the items below it.
    QList<QQuickItem *> found;
    // Matches by class name, so only Text items are collected, not text inputs or edits.
    if (item->inherits("QQuickText"))
        found << item;
    for (QQuickItem *child : item->childItems())
        found << texts(child);
    return found;
}

} // namespace

// The invitation prompt as a player sees it, answered by touch. Its texts are the platform's, in
// the system's language; the build runs it with English as that language.
class InvitePromptTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheInviterAndAcceptsByTouch()
    {
        ScopedFakeScheduler clock;
        InProcessHub hub;
        InProcessGameService ada { &hub, QStringLiteral("Ada") };
        InProcessGameService bob { &hub, QStringLiteral("Bob") };
        scenario::Device a { &ada };
        scenario::Device b { &bob };
        // Same stepping as in the other in-process tests: 0.05 s slices of fake time until done()
        // or until `seconds` have passed.
        const scenario::Wait wait = [&](const std::function<bool()> &done, double seconds) {
            for (double t = 0; t < seconds && !done(); t += 0.05)
                clock->advance(0.05);
            return done();
        };
        QVERIFY(scenario::signInBoth(a, b, wait));

        PromptView prompt(&ada);
        QVERIFY(prompt.model);
        QVERIFY(prompt.exposed);
        // The prompt is hidden while no invitation is waiting.
        QVERIFY(!prompt.view.rootObject()->isVisible());

        b.matchmaker = bob.makeMatchmaker(MatchRequest { 2, 2 });
        b.matchmaker->invitePlayer(QStringLiteral("Ada"));
        QVERIFY(wait([&] { return prompt.model->isOpen(); }, 1));
        QVERIFY(prompt.view.rootObject()->isVisible());
        QCOMPARE(prompt.item("alertTitle")->property("text").toString(), QStringLiteral("Bob invites you to play"));
        QCOMPARE(prompt.item("acceptButton")->property("text").toString(), QStringLiteral("Accept"));
        // QTRY_VERIFY polls while running the event loop in real time, giving the card's scale
        // animation a chance to finish before the tap.
        QTRY_VERIFY(prompt.settled());
        // An optional screenshot, written only when the variable names a directory.
        const QString png = qEnvironmentVariable("VELLMOOR_GRAB_DIR");
        if (!png.isEmpty())
            prompt.view.grabWindow().save(png + QStringLiteral("/invite-prompt.png"));

        // The tap closes the prompt at once; the acceptance reaches Ada's delegate only after fake
        // time passes.
        prompt.tap("acceptButton");
        QVERIFY(!prompt.model->isOpen());
        QVERIFY(!prompt.view.rootObject()->isVisible());
        QVERIFY(wait([&] { return !a.heard.accepted.isEmpty(); }, 1));
        QCOMPARE(a.heard.accepted.first().sender.displayName, QStringLiteral("Bob"));
    }

    // A name comes from another player: whatever it holds is drawn as written, never read as
    // markup, by every text of the prompt.
    void aNameIsDrawnAsWritten()
    {
        // No sign-in or fake clock: the invitations are emitted from the service's own signal,
        // straight to the model.
        InProcessHub hub;
        InProcessGameService ada { &hub, QStringLiteral("Ada") };
        PromptView prompt(&ada);
        QVERIFY(prompt.model);
        const QString name = QStringLiteral("<a href=\"x\"><b>Eve</b></a>");
        emit ada.inviteReceived(QStringLiteral("one"), name);
        emit ada.inviteReceived(QStringLiteral("two"), QStringLiteral("Cy"));
        QTRY_VERIFY(prompt.settled());

        QCOMPARE(prompt.item("alertTitle")->property("text").toString(), name + QStringLiteral(" invites you to play"));
        // The second invitation waits behind the first, so the note counts one.
        QCOMPARE(prompt.item("alertNote")->property("text").toString(), QStringLiteral("1 more waiting"));
        const QList<QQuickItem *> drawn = texts(prompt.view.rootObject());
        QVERIFY(!drawn.isEmpty());
        for (QQuickItem *text : drawn) {
            // Hidden texts are skipped, since they are not drawn.
            if (!text->isVisible())
                continue;
            QVERIFY2(text->property("textFormat").toInt() == Qt::PlainText,
                qPrintable(text->property("text").toString()));
        }

        // Declining the first invitation shows Cy's, and with nothing left behind it the note is
        // hidden.
        prompt.tap("declineButton");
        QCOMPARE(prompt.model->senderName(), QStringLiteral("Cy"));
        QVERIFY(!prompt.item("alertNote")->isVisible());
    }
};

VELLMOOR_QML_TEST_MAIN(InvitePromptTest)
#include "tst_inviteprompt.moc"
