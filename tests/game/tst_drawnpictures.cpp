// Every picture the game screen, its cards and the map pages show is decoded at the size it is
// drawn, on a screen of two pixels a point as a phone has: not at a fixed multiple (memory for pixels
// nobody sees) and not once more multiplied by the pixel ratio (Qt already multiplies an SVG
// picture's sourceSize by it), and never below the drawn size (blurry).
#include "../menu/PhoneWindow.h"
#include "GameFixture.h"
#include "ScreenDriver.h"
#include "ScriptedLine.h"
#include "support/QmlWarnings.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// Whether a picture decoded at `decoded` points (Qt divides the pixels by the ratio it multiplied
// with) is decoded at `drawn`: not below it less the point rounding may take, and not above it by
// more than Qt's own rule adds. For a picture fitted into its box Qt decodes at the size that covers
// the box, a few hundredths over the drawn size where the box's shape differs from the picture's.
bool atDrawnSize(double decoded, double drawn)
{
    return decoded >= drawn - 1 && decoded <= drawn * 1.06 + 1;
}

// The board's vignette has no edge to blur: it is decoded on purpose at a quarter of its drawn size.
double decodedShare(const QString &picture)
{
    return picture == QLatin1String("Shadow.svg") ? 0.25 : 1.0;
}

// The pictures on show under `from` not decoded at the size they are drawn, one line each.
QStringList picturesNotAtDrawnSize(QQuickItem *from)
{
    QStringList wrong;
    if (!from || !from->isVisible() || from->opacity() <= 0)
        return wrong;
    // QQuickImageBase's status: 1 is Ready.
    if (from->inherits("QQuickImageBase") && from->property("status").toInt() == 1) {
        const QSizeF decoded(from->implicitWidth(), from->implicitHeight());
        const QString picture = from->property("source").toUrl().fileName();
        const QSizeF drawn
            = QSizeF(from->property("paintedWidth").toDouble(), from->property("paintedHeight").toDouble())
            * decodedShare(picture);
        if (!atDrawnSize(decoded.width(), drawn.width()) || !atDrawnSize(decoded.height(), drawn.height()))
            wrong << QStringLiteral("%1: decoded %2x%3 points, wanted %4x%5")
                         .arg(picture)
                         .arg(decoded.width())
                         .arg(decoded.height())
                         .arg(drawn.width())
                         .arg(drawn.height());
    }
    for (QQuickItem *child : from->childItems())
        wrong << picturesNotAtDrawnSize(child);
    return wrong;
}

int picturesShown(QQuickItem *from)
{
    if (!from || !from->isVisible() || from->opacity() <= 0)
        return 0;
    int count = from->inherits("QQuickImageBase") && from->property("status").toInt() == 1 ? 1 : 0;
    for (QQuickItem *child : from->childItems())
        count += picturesShown(child);
    return count;
}

enum class Scene { selection, pauseCard, won, lost, drawn };

} // namespace

Q_DECLARE_METATYPE(Scene)

class DrawnPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), 2.0); }

    void gameScreenAndCards_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<Scene>("scene");
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            const auto row = [&](const char *name, Scene scene) {
                QTest::addRow("%s at %dx%d", name, size.width(), size.height()) << size << scene;
            };
            row("9x6 game with a selection and its marks", Scene::selection);
            row("pause card", Scene::pauseCard);
            row("won level card", Scene::won);
            row("lost level card", Scene::lost);
            row("drawn level card", Scene::drawn);
        }
    }

    void gameScreenAndCards()
    {
        QFETCH(QSize, screenSize);
        QFETCH(Scene, scene);
        GameFixture f;
        SteppedAnimationDriver frames;
        const GameLevel level = scene == Scene::selection ? GameLevel::level1_7 : GameLevel::level1_1;
        f.manager.setCurrentLevel(rawValue(level));
        const BoardSize board = boardSize(level);
        const auto cells = obstacles(level);
        ScreenDriver screen(f.manager, screenSize, identity(GameType::ai), board.rows, board.cols,
            Board::toVariantList(std::vector<Cell>(cells.begin(), cells.end())));
        QVERIFY2(screen.game, qPrintable(screen.errors()));
        const quint64 seed = 5;
        screen.board()->setRandomSeed(seed);
        f.finishCountdown();

        if (scene == Scene::selection) {
            const Move move = *winningline::bestMove(screen.board()->state().position(), 1);
            screen.tapCell(int(move.source.row), int(move.source.col));
            QCOMPARE(screen.game->input()->selectedRow(), int(move.source.row));
        } else if (scene == Scene::pauseCard) {
            QVERIFY(screen.tap(QStringLiteral("pauseButton")));
        } else {
            const scriptedline::Goal goal = scene == Scene::won
                ? scriptedline::Goal([](const PieceCounts &c) { return c.player1 > c.player2; })
                : scene == Scene::lost
                ? scriptedline::Goal([](const PieceCounts &c) { return c.player1 < c.player2; })
                : scriptedline::Goal([](const PieceCounts &c) { return c.player1 == c.player2; });
            const auto line = scriptedline::find(board.rows, board.cols, {}, seed, goal);
            QVERIFY(line);
            for (const Move &move : *line) {
                screen.play(move);
                f.clock->advance(GameController::computerDelay);
            }
            QVERIFY(screen.game->showWinMenu());
            f.clock->advance(1.0);
        }
        frames.step(1000);

        QVERIFY(picturesShown(screen.root) > 5);
        const QStringList wrong = picturesNotAtDrawnSize(screen.root);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void mapPages_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("page");
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            QTest::addRow("played, current and locked buttons at %dx%d", size.width(), size.height())
                << size << 1;
            QTest::addRow("sealed map at %dx%d", size.width(), size.height()) << size << 3;
        }
    }

    void mapPages()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, page);
        PhoneWindow phone(screenSize);
        phone.manager.setAchievedLevel(4);
        phone.manager.setCurrentBundle(1);
        QVERIFY(phone.show("MapsTabView { anchors.centerIn: parent; levelBundle: " + QByteArray::number(page)
            + "; showSeal: true; gameCenterManager: phone.matchState; languageManager: phone.languages }"));

        QVERIFY(picturesShown(phone.window->contentItem()) > 0);
        const QStringList wrong = picturesNotAtDrawnSize(phone.window->contentItem());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    // A phone's sharper screen: two pixels a point.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    DrawnPicturesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return qmlwarnings::exec(&test, argc, argv);
}

#include "tst_drawnpictures.moc"
