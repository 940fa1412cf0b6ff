#include "Scenario.h"

#include "platform/Scheduler.h"
#include "platform/gameservice/InvitePromptModel.h"
#include "support/InProcessGameService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace gameservice;

// The invitation prompt as a player sees it, answered by touch.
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
        const scenario::Wait wait = [&](const std::function<bool()> &done, double seconds) {
            for (double t = 0; t < seconds && !done(); t += 0.05)
                clock->advance(0.05);
            return done();
        };
        QVERIFY(scenario::signInBoth(a, b, wait));

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setColor(QColor("#2e6b4f"));
        view.resize(390, 700);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/platform/gameservice/InvitePrompt.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        auto *model = view.rootObject()->property("model").value<InvitePromptModel *>();
        QVERIFY(model);
        model->setService(&ada);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!view.rootObject()->isVisible());

        b.matchmaker = bob.makeMatchmaker(MatchRequest { 2, 2 });
        b.matchmaker->invitePlayer(QStringLiteral("Ada"));
        QVERIFY(wait([&] { return model->isOpen(); }, 1));
        auto *message = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("inviteMessage"));
        QCOMPARE(message->property("text").toString(), QStringLiteral("Bob invites you to play"));
        QTRY_COMPARE(view.rootObject()->opacity(), 1.0);
        const QString png = qEnvironmentVariable("VELLMOOR_GRAB_DIR");
        if (!png.isEmpty())
            view.grabWindow().save(png + QStringLiteral("/invite-prompt.png"));

        auto *accept = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("acceptButton"));
        QTest::mouseClick(&view, Qt::LeftButton, {},
            accept->mapToScene(QPointF(accept->width() / 2, accept->height() / 2)).toPoint());
        QVERIFY(!model->isOpen());
        QVERIFY(wait([&] { return !a.heard.accepted.isEmpty(); }, 1));
        QCOMPARE(a.heard.accepted.first().sender.displayName, QStringLiteral("Bob"));
    }
};

QTEST_MAIN(InvitePromptTest)
#include "tst_inviteprompt.moc"
