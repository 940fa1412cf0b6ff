// Names that come from other players, drawn on real screens in real time: a server that is not
// ours may send markup, even an image from the network, in a name. Every text item that shows such
// a name must draw the very characters of it, and nothing may be fetched.
#include "gameservice/HostileServer.h"
#include "match/GameCenterManager.h"
#include "platform/gameservice/WebSocketGameService.h"
#include "support/RealTimeScreen.h"
#include "ui/Fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QScopeGuard>
#include <QTest>

using namespace gameservice;
using namespace scripted;

namespace {

// Takes HTTP requests on loopback and remembers the path of each; answers none of them with content.
class HttpListener : public QObject
{
public:
    HttpListener()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                ++connections;
                connect(client, &QTcpSocket::readyRead, client, [this, client] {
                    const QList<QByteArray> words = client->readLine().split(' ');
                    paths.append(QString::fromLatin1(words.value(1)));
                    client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    client->disconnectFromHost();
                });
            }
        });
    }

    QString address(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }

    int connections = 0;
    QStringList paths;

private:
    QTcpServer m_server;
};

QImage grabbed(QQuickItem *item)
{
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return {};
    bool ready = false;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
    realtime::waitFor([&] { return ready; });
    return result->image();
}

// Whether `text` draws its own text as plain characters: a plain-text item with the same font,
// colours, width and wrapping, drawn in the same window, must give the same picture.
QString differenceFromPlain(QQmlEngine &engine, QQuickItem *text)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl());
    std::unique_ptr<QQuickItem> plain(qobject_cast<QQuickItem *>(component.create()));
    if (!plain)
        return component.errorString();
    plain->setParentItem(text->window()->contentItem());
    for (const char *property : { "text", "font", "color", "style", "styleColor", "wrapMode",
             "horizontalAlignment", "verticalAlignment", "lineHeight", "lineHeightMode", "elide", "padding",
             "width" })
        plain->setProperty(property, text->property(property));
    const QImage expected = grabbed(plain.get());
    const QImage drawn = grabbed(text);
    if (expected.isNull() || drawn.isNull())
        return QStringLiteral("no picture");
    if (drawn != expected)
        return QStringLiteral("drawn %1x%2, as plain text %3x%4, different pixels")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(expected.width())
            .arg(expected.height());
    return {};
}

// The text items drawn under `root` that show `name`.
void collectTextsShowing(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    if (!root->isVisible())
        return;
    if (root->inherits("QQuickText") && root->property("text").toString().contains(name))
        found.append(root);
    for (QQuickItem *child : root->childItems())
        collectTextsShowing(child, name, found);
}

} // namespace

class OutsideTextRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // The invitation prompt, the matchmaker sheet, the game screen's name under a count and the
    // kit's display lettering, all showing a name with markup from a server that is not ours.
    void namesFromOutsideAreDrawnAsTheyAre()
    {
        realtime::RealClock clock;
        HttpListener http;
        const QString name = QStringLiteral("<b>Eve</b><img src=\"%1\">").arg(http.address("/eve.png"));

        HostileServer hostile(HostileServer::Upgrade::answered);
        hostile.onMessage = [&](const wire::ClientMessage &message) {
            const wire::PlayerInfo eve { "p2", name.toStdString() };
            if (std::holds_alternative<wire::Hello>(message)) {
                hostile.welcome();
                hostile.say(wire::Invited { "i1", eve });
            } else if (std::holds_alternative<wire::Invite>(message)) {
                hostile.say(wire::InviteSent { "i2", eve });
            }
        };
        WebSocketGameService ada(hostile.server.url(), QStringLiteral("Ada"));
        GameService::setShared(&ada);
        GameCenterManager manager { CellState::player1 };
        manager.setGameService(&ada);
        ada.setAuthenticateHandler(
            [&](const SignInViewController *controller, const std::optional<Error> &error) {
                manager.handleAuthentication(controller, error);
            });

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQuickWindow window;
        window.resize(390, 844);
        window.setColor(QColor(0x14, 0x0b, 0x33));
        std::vector<std::unique_ptr<QObject>> made;
        const auto place = [&](const char *file, const QVariantMap &properties) -> QQuickItem * {
            QQmlComponent component(
                &engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/") + QLatin1String(file)));
            auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
            if (!item) {
                qWarning().noquote() << component.errorString();
                return nullptr;
            }
            made.emplace_back(item);
            item->setParentItem(window.contentItem());
            return item;
        };
        QQuickItem *sheet
            = place("match/GameCenterView.qml", { { "gameCenterManager", QVariant::fromValue(&manager) } });
        QQuickItem *header = place("game/PlayerName.qml", { { "text", name }, { "x", 20 }, { "y", 12 } });
        QQuickItem *title = place("ui/TextView.qml", { { "text", name }, { "x", 20 }, { "y", 40 } });
        QQuickItem *prompt = place("match/InvitePrompt.qml", {});
        QVERIFY(sheet && header && title && prompt);
        sheet->setSize(window.size());
        const auto release = qScopeGuard([&] {
            made.clear();
            GameService::setShared(nullptr);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Signed in, the invitation arrives; the sheet opens and searches, and an invitation sent
        // from it is answered with the name.
        QVERIFY(realtime::waitFor([&] { return prompt->property("visible").toBool(); }));
        manager.setIsMatchmakingPresented(true);
        QVERIFY(realtime::waitFor([&] { return manager.isUserAuthenticated(); }));
        auto *coordinator = sheet->findChild<QObject *>(QStringLiteral("coordinator"));
        QVERIFY(coordinator);
        QVERIFY(realtime::waitFor([&] { return coordinator->property("canInvite").toBool(); }));
        QMetaObject::invokeMethod(coordinator, "invitePlayer", Q_ARG(QString, QStringLiteral("Eve")));
        QVERIFY(realtime::waitFor([&] { return coordinator->property("status").toString().contains(name); }));
        const QStringList running = realtime::waitUntilStill(window.contentItem());
        QVERIFY2(running.isEmpty(), qPrintable(running.join(QStringLiteral(", "))));
        if (!qEnvironmentVariableIsEmpty("VELLMOOR_SHOTS"))
            realtime::grab(&window).save(qEnvironmentVariable("VELLMOOR_SHOTS") + "/outside-names.png");

        // The prompt's message, the sheet's status, the name under the count and every layer of
        // the display lettering.
        QList<QQuickItem *> texts;
        collectTextsShowing(window.contentItem(), name, texts);
        QStringList shown;
        // A text of the kit's lettering is one of its layers: it goes by the name of the lettering.
        for (QQuickItem *text : texts) {
            const QQuickItem *named = text;
            while (named && named->objectName().isEmpty())
                named = named->parentItem();
            shown << (named ? named->objectName() : QString());
        }
        QVERIFY2(shown.contains(QStringLiteral("alertTitle")) && shown.contains(QStringLiteral("status")),
            qPrintable(shown.join(QLatin1Char(' '))));
        QVERIFY(texts.contains(header));
        QVERIFY(texts.size() >= 3 + 4);
        for (QQuickItem *text : texts) {
            const QString difference = differenceFromPlain(engine, text);
            QVERIFY2(
                difference.isEmpty(), qPrintable(text->objectName() + QStringLiteral(": ") + difference));
        }

        // A text that does draw markup fetches its picture, which the listener hears; it heard
        // nothing before.
        QQmlComponent control(&engine);
        control.setData(
            QStringLiteral("import QtQuick\nText { textFormat: Text.StyledText; text: '<img src=\"%1\">' }")
                .arg(http.address("/control.png"))
                .toUtf8(),
            QUrl());
        std::unique_ptr<QQuickItem> styled(qobject_cast<QQuickItem *>(control.create()));
        QVERIFY(styled);
        styled->setParentItem(window.contentItem());
        QVERIFY(realtime::waitFor([&] { return http.paths.contains(QStringLiteral("/control.png")); }));
        QCOMPARE(http.paths, QStringList { QStringLiteral("/control.png") });
    }
};

QTEST_MAIN(OutsideTextRealTimeTest)
#include "tst_outsidetextrealtime.moc"
