// A piece at rest keeps its gem on screen: the still picture that replaces a finished animation
// looks like that animation's last frame, and it is still drawn after the cell is painted again.
#include "support/DrawnPieces.h"
#include "support/RealTimeScreen.h"
#include "engine/Types.h"
#include "game/PieceArt.h"
#include "ui/AnimationInfo.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace {

// Runs `qml` (an item importing QtQuick, Qt Lottie and the game's module) in a window of `size`.
struct Scene
{
    Scene(const QByteArray &qml, QSize size, const QVariantMap &properties = {})
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(size);
        window.setColor(QColor(0x14, 0x0b, 0x33));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Qt.labs.lottieqt\nimport Vellmoor\n" + qml, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!root) {
            error = component.errorString();
            return;
        }
        root->setParentItem(window.contentItem());
        window.show();
    }

    QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(QLatin1String(name)); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QString error;
};

// The largest difference of one colour channel, and the share of pixels that differ visibly.
struct Comparison
{
    int worst = 0;
    double visiblyDifferent = 0;
};

Comparison compare(const QImage &a, const QImage &b)
{
    Comparison result;
    int different = 0;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
            result.worst = std::max(result.worst, d);
            if (d > 12)
                ++different;
        }
    }
    result.visiblyDifferent = width * height > 0 ? double(different) / (width * height) : 1;
    return result;
}

} // namespace

class PieceStillTest : public QObject
{
    Q_OBJECT

    realtime::RealClock clock;

private slots:
    void stillLooksLikeTheLastFrame_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "redNonActiveAnimation", "gemBlue-deselect", "redDefault", "blueDefault",
                 "redActiveAnimation", "gemBlue-select" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Side by side at the same size: the animation played to its end and the still picture. The
    // player is started the way the animation views start it (past the frames it renders ahead);
    // the picture is what is checked here, so a run that stalls all the same is tried again.
    void stillLooksLikeTheLastFrame()
    {
        QFETCH(QString, name);
        const QUrl still = AnimationInfo::stillUrl(name);
        QVERIFY2(!still.isEmpty(), "a resting look has a still picture");
        const QByteArray qml = QStringLiteral("Item {\n"
                                              "  width: 420; height: 210\n"
                                              "  LottieAnimation { objectName: 'player'; width: 200; height: 200\n"
                                              "    source: '%1'; autoPlay: false\n"
                                              "    onStatusChanged: if (status === LottieAnimation.Ready) "
                                              "gotoAndPlay(startFrame + 2) }\n"
                                              "  Image { objectName: 'still'; x: 210; width: 200; height: 200\n"
                                              "    source: '%2'; sourceSize: Qt.size(200, 200) }\n"
                                              "}")
                                   .arg(AnimationInfo::url(name).toString(), still.toString())
                                   .toUtf8();
        std::unique_ptr<Scene> played;
        for (int attempt = 0; attempt < 3 && !played; ++attempt) {
            auto scene = std::make_unique<Scene>(qml, QSize(420, 210));
            QVERIFY2(scene->root, qPrintable(scene->error));
            QSignalSpy finished(scene->item("player"), SIGNAL(finished()));
            if (finished.wait(4000))
                played = std::move(scene);
        }
        QVERIFY2(played, "the player reached the end of the animation");
        Scene &scene = *played;
        const QImage image = realtime::grabWhenSteady(&scene.window);
        QVERIFY2(!image.isNull(), "the scene came to rest");
        const double ratio = image.width() / double(scene.window.width());
        const QImage player = image.copy(QRectF(0, 0, 200 * ratio, 200 * ratio).toRect());
        const QImage picture = image.copy(QRectF(210 * ratio, 0, 200 * ratio, 200 * ratio).toRect());
        const Comparison comparison = compare(player, picture);
        QVERIFY2(comparison.visiblyDifferent < 0.005,
            qPrintable(QStringLiteral("%1 of the pixels differ, by up to %2")
                           .arg(comparison.visiblyDifferent)
                           .arg(comparison.worst)));
    }

    void restingPieceSurvivesARepaint_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("selected");
        QTest::newRow("red at rest") << int(CellState::player1) << false;
        QTest::newRow("blue at rest") << int(CellState::player2) << false;
        QTest::newRow("red selected") << int(CellState::player1) << true;
    }

    // A new cell size makes the piece paint again once its animation is over (as a board laid out
    // anew or a scene rebuilt does); the gem must still be drawn.
    void restingPieceSurvivesARepaint()
    {
        QFETCH(int, player);
        QFETCH(bool, selected);
        const QByteArray qml = QStringLiteral("Item {\n"
                                              "  id: scene; width: 200; height: 200\n"
                                              "  property PieceArt art\n"
                                              "  PlayerView { objectName: 'piece'; x: 20; y: 20; width: 80; "
                                              "height: 80\n"
                                              "    art: scene.art; player: %1; selected: %2 }\n"
                                              "}")
                                   .arg(player)
                                   .arg(selected ? "true" : "false")
                                   .toUtf8();
        PieceArt art;
        Scene scene(qml, QSize(200, 200), { { QStringLiteral("art"), QVariant::fromValue(&art) } });
        QVERIFY2(scene.root, qPrintable(scene.error));
        QQuickItem *piece = scene.item("piece");
        QVERIFY(realtime::waitFor([&] { return piece->property("resting").toBool(); }, 6000));

        piece->setSize(QSizeF(96, 96));
        const QImage image = realtime::grabWhenSteady(&scene.window);
        QVERIFY2(!image.isNull(), "the piece came to rest");
        const drawnpieces::Reading drawn = drawnpieces::read(image, realtime::areaOf(&scene.window, piece, image));
        QCOMPARE(drawn.side, cellStateFromRaw(player).value());
    }
};

VELLMOOR_QML_TEST_MAIN(PieceStillTest)
#include "tst_piecestill.moc"
