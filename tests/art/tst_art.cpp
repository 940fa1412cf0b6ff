// The bundle's pictures, colours and story video: every asset the screens ask for by name is
// there, every picture draws something, and the video is an H.264 MP4 file.

#include "support/QmlWarnings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const char *const requiredPictures[] = {
    // Board
    "Unselected cell 1", "Unselected cell 2", "Unselected cell 3", "Unselected cell 4", "Highlighted",
    "OuterHighlighted", "EllipseRed", "EllipseBlue",
    // Game screen
    "backgroundImage", "Red Eye Open", "Red Eye Closed", "Blue Eye Open", "Blue Eye Closed", "Pause button",
    "Lights", "Shadow", "Bottom",
    // Pause card
    "pauseMenuBackground", "pausemenubackground1", "pauseMenuPattern", "pauseMenuPieces", "Note", "iconSound",
    "iconResume", "iconHome", "iconReplay", "iconMap2",
    // Result card
    "winStar", "drawFaces", "blueWinner", "Winner", "ohLost", "draw", "winLights", "iconMap",
    // Hearts
    "heartFrame", "heartPic", "HeartBackground", "HeartHeader", "closeTab",
    // Menu and settings
    "Menu Screen", "mapsTabBackground", "info", "Left Arrow", "ContinueImage", "SelectedTabAsset",
    "UnselectedTabAsset", "soundOn", "soundOff", "musicOn", "musicOff", "vibrationOn", "vibrationOff", "Language",
    // Level map
    "LevelMapOne", "LevelMapTwo", "LevelMapThree", "CurrentLevelCell", "LevelPlayer", "LevelUnlockedButton",
    "LockedLevel", "sealedMap",
    // Tutorial
    "tutorialBackground", "redTutorial", "shadowTutorial", "xIcon",
    // Credits
    "CreditBackground", "CreditButton", "CreditLogo", "CreditLine", "ZebrinButton", "OlvastButton",
};

const char *const requiredColours[] = {
    "AnotherPause", "ButtonColor", "ButtonColor3", "ButtonColor4", "ShadowColor", "ShadowColor3", "ShadowColor4",
    "tutorialGreen", "tutorialYellow", "tutorialBlue",
};

QStringList bundledPictures() {
    QStringList files;
    QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Share of pixels with any coverage when the picture is drawn into a small square.
double coverage(QSvgRenderer &renderer) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return double(covered) / (image.width() * image.height());
}

QObject *createQml(QQmlEngine &engine, const QByteArray &source) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/tst_art/probe.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void requiredPicturesAreBundled_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : requiredPictures)
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void requiredPicturesAreBundled() {
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(QStringLiteral(":/images/%1.svg").arg(name)), qPrintable(name));
    }

    // Every picture a screen names in its QML or C++ (Assets.image("…")) is in the bundle, so a
    // misspelt or forgotten picture fails here instead of drawing nothing.
    void picturesNamedInTheCodeAreBundled() {
        const QRegularExpression named(QStringLiteral("Assets\\.image\\(\\s*\"([^\"]+)\"\\s*\\)"));
        const QStringList folders = {"app", "game", "hearts", "match", "menu", "platform", "services", "ui"};
        int found = 0;
        for (const QString &folder : folders) {
            QDirIterator it(QStringLiteral(VELLMOOR_SOURCE_DIR "/") + folder, {"*.qml", "*.cpp", "*.h"},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                for (auto match = named.globalMatch(text); match.hasNext();) {
                    const QString name = match.next().captured(1);
                    ++found;
                    QVERIFY2(QFile::exists(QStringLiteral(":/images/%1.svg").arg(name)),
                             qPrintable(file.fileName() + ": " + name));
                }
            }
        }
        QVERIFY(found > 0);
    }

    void everyBundledPictureDrawsSomething_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = bundledPictures();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyBundledPictureDrawsSomething() {
        QFETCH(QString, file);
        QSvgRenderer renderer(file);
        QVERIFY(renderer.isValid());
        QVERIFY(!renderer.defaultSize().isEmpty());
        // The 8-point pager dot covers the least of any picture; a blank or broken picture covers none.
        QVERIFY2(coverage(renderer) > 0.02, qPrintable(file));
    }

    // The card draws the pattern without a mask: the picture itself leaves the corners of the
    // inner panel (a 240-point square with corners of radius 44) clear.
    void cardPatternStaysInsideThePanelsRoundedCorners() {
        QSvgRenderer renderer(QStringLiteral(VELLMOOR_SOURCE_DIR "/resources/images/pauseMenuPattern.svg"));
        QVERIFY(renderer.isValid());
        QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // From each corner along its diagonal to just outside the corner's arc.
        const int out = int(44 - 44 / std::sqrt(2.0)) - 3;
        for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 239), QPoint(239, 239)}) {
            const int dx = corner.x() == 0 ? 1 : -1, dy = corner.y() == 0 ? 1 : -1;
            for (int step = 0; step <= out; ++step) {
                const QPoint at = corner + QPoint(dx * step, dy * step);
                QVERIFY2(qAlpha(image.pixel(at)) == 0,
                         qPrintable(QStringLiteral("drawn at %1, %2").arg(at.x()).arg(at.y())));
            }
        }
        QVERIFY(qAlpha(image.pixel(120, 200)) > 0);
    }

    // A figure drawn free on the screen keeps every solid stroke off its picture's edges: a hand or
    // a hat that reached past the picture would be cut by a hard straight line.
    void freeStandingFiguresAreNotCutByTheirPictureEdges_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : {"redTutorial"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void freeStandingFiguresAreNotCutByTheirPictureEdges() {
        QFETCH(QString, name);
        QSvgRenderer renderer(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
        QVERIFY(renderer.isValid());
        QImage image(renderer.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Soft glows may fade out across an edge; strokes and fills are far more opaque.
        const int faint = 90;
        for (int x = 0; x < image.width(); ++x) {
            for (const int y : {0, image.height() - 1})
                QVERIFY2(qAlpha(image.pixel(x, y)) < faint, qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
        }
        for (int y = 0; y < image.height(); ++y) {
            for (const int x : {0, image.width() - 1})
                QVERIFY2(qAlpha(image.pixel(x, y)) < faint, qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
        }
    }

    void picturesStayWithinTheirBudget() {
        qint64 total = 0;
        for (const QString &file : bundledPictures())
            total += QFileInfo(file).size();
        QVERIFY2(total < 2 * 1024 * 1024, qPrintable(QString::number(total)));
    }

    void namedColoursAreDefined_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : requiredColours)
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void namedColoursAreDefined() {
        QFETCH(QString, name);
        QQmlEngine engine;
        const QByteArray source = "import QtQuick\nimport Vellmoor\nQtObject {\n"
                                  "  property bool known: Colors.has(\"" + name.toUtf8() + "\")\n"
                                  "  property color colour: Colors.named(\"" + name.toUtf8() + "\")\n}\n";
        std::unique_ptr<QObject> probe(createQml(engine, source));
        QVERIFY(probe);
        QVERIFY(probe->property("known").toBool());
        const QColor colour = probe->property("colour").value<QColor>();
        QVERIFY(colour.isValid());
        QCOMPARE(colour.alpha(), 255);
    }

    void unknownColourShowsLoudly() {
        QQmlEngine engine;
        std::unique_ptr<QObject> probe(createQml(engine, "import QtQuick\nimport Vellmoor\nQtObject {\n"
                                                         "  property bool known: Colors.has(\"NoSuchColour\")\n"
                                                         "  property color colour: Colors.named(\"NoSuchColour\")\n}\n"));
        QVERIFY(probe);
        QVERIFY(!probe->property("known").toBool());
        QCOMPARE(probe->property("colour").value<QColor>(), QColor(QStringLiteral("#ff00ff")));
    }

    void assetAddressesMatchTheBundle() {
        QQmlEngine engine;
        std::unique_ptr<QObject> probe(createQml(engine, "import QtQuick\nimport Vellmoor\nQtObject {\n"
                                                         "  property string image: Assets.image(\"Red Eye Open\")\n"
                                                         "  property string video: Assets.video(\"story\")\n"
                                                         "  property string animation: Assets.animation(\"particles\")\n"
                                                         "  property string sound: Assets.sound(\"move\", \".wav\")\n}\n"));
        QVERIFY(probe);
        QCOMPARE(probe->property("image").toString(), QStringLiteral("qrc:/images/Red Eye Open.svg"));
        QCOMPARE(probe->property("video").toString(), QStringLiteral("qrc:/video/story.mp4"));
        QCOMPARE(probe->property("animation").toString(), QStringLiteral("qrc:/animations/particles.json"));
        QCOMPARE(probe->property("sound").toString(), QStringLiteral("qrc:/sounds/move.wav"));
        QVERIFY(QFile::exists(QUrl(probe->property("image").toString()).path().prepend(QLatin1Char(':'))));
    }

    // The sparkles in the air of the game screen drift over the gems, the counts and the buttons;
    // they must stay glints (small, faint, few) and never read as dust or blots over the play.
    void airSparklesStayTinyFaintAndFew()
    {
        QFile file(QStringLiteral(":/animations/particles.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray layers = QJsonDocument::fromJson(file.readAll()).object().value("layers").toArray();
        QVERIFY(!layers.isEmpty());
        QVERIFY2(layers.size() <= 16, "more sparkles than the screen can take without looking dusty");
        // The farthest any drawn point of a shape list reaches from the layer's anchor.
        std::function<double(const QJsonArray &)> reach = [&](const QJsonArray &shapes) {
            double most = 0;
            for (const QJsonValue &value : shapes) {
                const QJsonObject shape = value.toObject();
                const QString type = shape.value("ty").toString();
                if (type == "gr")
                    most = std::max(most, reach(shape.value("it").toArray()));
                else if (type == "el")
                    for (const QJsonValue &side : shape.value("s").toObject().value("k").toArray())
                        most = std::max(most, side.toDouble() / 2);
                else if (type == "sh")
                    for (const QJsonValue &point :
                        shape.value("ks").toObject().value("k").toObject().value("v").toArray())
                        most = std::max(
                            { most, std::abs(point[0].toDouble()), std::abs(point[1].toDouble()) });
            }
            return most;
        };
        for (const QJsonValue &value : layers) {
            const QJsonObject layer = value.toObject();
            const QString name = layer.value("nm").toString();
            QVERIFY2(reach(layer.value("shapes").toArray()) * 2 <= 10,
                qPrintable(name + " is wider than a glint"));
            const QJsonValue opacity = layer.value("ks").toObject().value("o").toObject().value("k");
            double peak = opacity.isDouble() ? opacity.toDouble() : 0;
            for (const QJsonValue &key : opacity.toArray())
                peak = std::max(peak, key.toObject().value("s").toArray().at(0).toDouble());
            QVERIFY2(peak <= 60, qPrintable(name + " is brighter than a faint glint"));
        }
    }

    void storyVideoIsAnH264Mp4() {
        QFile video(QStringLiteral(":/video/story.mp4"));
        QVERIFY(video.open(QIODevice::ReadOnly));
        const QByteArray data = video.readAll();
        QVERIFY(data.size() > 100 * 1024);
        QVERIFY(data.size() < 3 * 1024 * 1024);
        QCOMPARE(data.mid(4, 4), QByteArray("ftyp"));
        QVERIFY(data.contains("moov"));
        QVERIFY(data.contains("avc1"));
    }

    // The video says how its colours were encoded, BT.601 (SMPTE 170M) in video range: a player
    // left to guess takes BT.709 for a frame this size, and Qt 6.4's video output draws BT.709
    // with too much green; either way the red gems turn orange.
    void storyVideoDeclaresItsColours() {
        QFile video(QStringLiteral(":/video/story.mp4"));
        QVERIFY(video.open(QIODevice::ReadOnly));
        const QByteArray data = video.readAll();
        const qsizetype at = data.indexOf("colrnclx");
        QVERIFY2(at >= 0, "no colour description");
        const auto field = [&](int offset) {
            return (uchar(data.at(at + 8 + offset)) << 8) | uchar(data.at(at + 9 + offset));
        };
        QCOMPARE(field(0), 6); // primaries
        QCOMPARE(field(2), 6); // transfer
        QCOMPARE(field(4), 6); // matrix
        QCOMPARE(uchar(data.at(at + 14)) & 0x80, 0); // video range
    }
};

VELLMOOR_QML_TEST_MAIN(ArtTest)
#include "tst_art.moc"
