// The story video through the real media pipeline (GStreamer): the bundled video decodes, and its
// end reaches the view exactly once; a file the player cannot open ends the story all the same. Waits are on the pipeline's own events, with limits generous
// enough for a loaded machine.

#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"
#include "support/UndecodableVideo.h"
#include "ui/PaintedVideoOutput.h"
#include "ui/ResourceFileCache.h"

#include <QMediaPlayer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace {

constexpr int pipelineTimeout = 20000;

std::unique_ptr<QObject> createView(QQmlEngine &engine, const QByteArray &body = {})
{
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Vellmoor\nVideoPlayerView { width: 90; height: 160; " + body + " }",
        QUrl("qrc:/story-test.qml"));
    std::unique_ptr<QObject> view(component.create());
    if (!view)
        qWarning().noquote() << component.errorString();
    return view;
}

// Loaded items are not QObject children of their loader: searched through the visual tree.
PaintedVideoOutput *paintedOutputIn(QQuickItem *item)
{
    if (auto *output = qobject_cast<PaintedVideoOutput *>(item))
        return output;
    for (QQuickItem *child : item->childItems())
        if (PaintedVideoOutput *output = paintedOutputIn(child))
            return output;
    return nullptr;
}

QMediaPlayer *playerOf(QObject *view)
{
    return view->property("player").value<QMediaPlayer *>();
}

} // namespace

class StoryVideoPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { resourcefilecache::useDirectory(m_cache.path()); }

    void bundledStoryDecodes()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> view = createView(engine);
        QVERIFY(view);
        QMediaPlayer *player = playerOf(view.get());
        QVERIFY(player && player->videoSink());
        QVERIFY(player->source().isLocalFile());
        QSize frameSize;
        connect(player->videoSink(), &QVideoSink::videoFrameChanged, this,
            [&frameSize](const QVideoFrame &frame) { frameSize = frame.size(); });

        QTRY_VERIFY_WITH_TIMEOUT(
            frameSize.isValid() || player->error() != QMediaPlayer::NoError, pipelineTimeout);
        QVERIFY2(player->error() == QMediaPlayer::NoError, qPrintable(player->errorString()));
        QCOMPARE(frameSize, QSize(720, 1280));
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        // The duration may be known only after the first frame, on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 10000, pipelineTimeout);
    }

    void endOfStoryIsReportedOnce()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> view = createView(engine);
        QVERIFY(view);
        QMediaPlayer *player = playerOf(view.get());
        QSignalSpy ended(view.get(), SIGNAL(videoEnd()));
        QList<QMediaPlayer::MediaStatus> ends;
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [&ends](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                ends.append(status);
        });
        QTRY_VERIFY_WITH_TIMEOUT(player->isSeekable() && player->duration() > 0, pipelineTimeout);

        // Skip to the last moments instead of watching the whole story.
        player->setPosition(player->duration() - 300);
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, pipelineTimeout);
        QCOMPARE(ends.at(0), QMediaPlayer::EndOfMedia);
        QCOMPARE(ended.count(), 1);

        // The pipeline reaching the end again (a replay) is not a second end of the story.
        player->setPosition(player->duration() - 300);
        player->play();
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, pipelineTimeout);
        QCOMPARE(ends.at(1), QMediaPlayer::EndOfMedia);
        QCOMPARE(ended.count(), 1);
    }

    // Made ahead of time with `playing` off, the view opens the video and stops on its first
    // frame, ready to show; it plays from there once `playing` turns on.
    void storyMadeAheadWaitsOnItsFirstFrame()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> view = createView(engine, "playing: false");
        QVERIFY(view);
        QMediaPlayer *player = playerOf(view.get());
        bool framed = false;
        connect(player->videoSink(), &QVideoSink::videoFrameChanged, this,
            [&framed](const QVideoFrame &frame) { framed = framed || frame.isValid(); });
        QTRY_VERIFY_WITH_TIMEOUT(framed || player->error() != QMediaPlayer::NoError, pipelineTimeout);
        QVERIFY2(player->error() == QMediaPlayer::NoError, qPrintable(player->errorString()));
        QCOMPARE(player->playbackState(), QMediaPlayer::PausedState);
        QCOMPARE(player->position(), 0);

        view->setProperty("playing", true);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, pipelineTimeout);
    }

    void missingStoryPlaysNothing()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> view = createView(engine, "source: \"qrc:/video/no-such-story.mp4\"");
        QVERIFY(view);
        QMediaPlayer *player = playerOf(view.get());
        QVERIFY(player->source().isEmpty());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->mediaStatus(), QMediaPlayer::NoMedia);
    }

    // A video the player cannot open, made ahead of time and unseen: the player's error is kept
    // until the view plays, then ends the story once, with the player's own words on the console.
    void undecodableStoryEndsOnceItPlays()
    {
        const QString path = writeUndecodableVideo(m_cache);
        QVERIFY(!path.isEmpty());
        ConsoleCapture console;
        QQmlEngine engine;
        std::unique_ptr<QObject> view = createView(
            engine, "playing: false; source: \"" + QUrl::fromLocalFile(path).toEncoded() + "\"");
        QVERIFY(view);
        QMediaPlayer *player = playerOf(view.get());
        QSignalSpy ended(view.get(), SIGNAL(videoEnd()));
        // GStreamer may follow its first error with others of less use.
        QStringList errors;
        connect(player, &QMediaPlayer::errorOccurred, this,
            [&errors](QMediaPlayer::Error, const QString &text) { errors.append(text); });
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), pipelineTimeout);
        QCOMPARE(ended.count(), 0);
        QVERIFY(console.lines().isEmpty());

        view->setProperty("playing", true);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, pipelineTimeout);
        QCOMPARE(console.lines(), QStringList { "Story video skipped: " + errors.constFirst() });
    }

    // Qt Quick's software renderer (offscreen here) draws nothing of a VideoOutput: the story is
    // painted there, cropped to fill the view like the video output does.
    void storyIsDrawnInTheSoftwareRenderer()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        engine.loadData("import QtQuick\nimport Vellmoor\nWindow { width: 90; height: 160; visible: true; "
                        "color: \"#ff00ff\"\nVideoPlayerView { anchors.fill: parent } }");
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        if (window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            QSKIP("drawn with a hardware renderer here");
        PaintedVideoOutput *output = nullptr;
        QTRY_VERIFY((output = paintedOutputIn(window->contentItem())));
        QMediaPlayer *player
            = window->contentItem()->childItems().constFirst()->property("player").value<QMediaPlayer *>();
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(output->hasFrame() && player->position() > 2500, pipelineTimeout);
        const QImage drawn = window->grabWindow();
        int backdrop = 0;
        int lit = 0;
        for (int y = 0; y < drawn.height(); y += 4) {
            for (int x = 0; x < drawn.width(); x += 4) {
                backdrop += drawn.pixelColor(x, y) == QColor(255, 0, 255);
                lit += drawn.pixelColor(x, y).value() > 60;
            }
        }
        QCOMPARE(backdrop, 0);
        // Well into the story its night sky is lit: a frame of black is no frame drawn.
        QVERIFY(lit > 0);
    }

    void frameIsCroppedToFillTheView_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QRectF>("source");
        QTest::newRow("tall frame, taller view: sides cut")
            << QSizeF(720, 1280) << QSizeF(390, 844) << QRectF(64.2654, 0, 591.4692, 1280);
        QTest::newRow("tall frame, wider view: top and bottom cut")
            << QSizeF(720, 1280) << QSizeF(375, 600) << QRectF(0, 64, 720, 1152);
        QTest::newRow("same proportions: all of it")
            << QSizeF(720, 1280) << QSizeF(90, 160) << QRectF(0, 0, 720, 1280);
        QTest::newRow("no frame yet") << QSizeF() << QSizeF(90, 160) << QRectF();
    }
    void frameIsCroppedToFillTheView()
    {
        QFETCH(QSizeF, frame);
        QFETCH(QSizeF, view);
        QFETCH(QRectF, source);
        const QRectF cropped = PaintedVideoOutput::croppedSource(frame, view);
        QVERIFY2(std::abs(cropped.x() - source.x()) < 0.01 && std::abs(cropped.y() - source.y()) < 0.01
                && std::abs(cropped.width() - source.width()) < 0.01
                && std::abs(cropped.height() - source.height()) < 0.01,
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(cropped.x())
                           .arg(cropped.y())
                           .arg(cropped.width())
                           .arg(cropped.height())));
    }

    // Decoded frames come as YUV 4:2:0, planar or with the two chroma planes interleaved; a 4x2
    // frame red on its left half and blue on its right tells the planes and their order apart.
    void framesAreConvertedOnTheCpu_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("format");
        QTest::addColumn<QVideoFrameFormat::ColorSpace>("space");
        QTest::addColumn<QVideoFrameFormat::ColorRange>("range");
        QTest::addColumn<QList<int>>("left"); // Y, Cb, Cr
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QColor>("leftColour");
        QTest::addColumn<QColor>("rightColour");
        const QColor red(255, 0, 0), blue(0, 0, 255);
        QTest::newRow("planar, BT.601, video range")
            << QVideoFrameFormat::Format_YUV420P << QVideoFrameFormat::ColorSpace_BT601
            << QVideoFrameFormat::ColorRange_Video << QList<int> { 81, 90, 240 }
            << QList<int> { 41, 240, 110 } << red << blue;
        QTest::newRow("interleaved chroma, BT.601, video range")
            << QVideoFrameFormat::Format_NV12 << QVideoFrameFormat::ColorSpace_BT601
            << QVideoFrameFormat::ColorRange_Video << QList<int> { 81, 90, 240 }
            << QList<int> { 41, 240, 110 } << red << blue;
        QTest::newRow("planar, BT.709, video range")
            << QVideoFrameFormat::Format_YUV420P << QVideoFrameFormat::ColorSpace_BT709
            << QVideoFrameFormat::ColorRange_Video << QList<int> { 63, 102, 240 }
            << QList<int> { 32, 240, 118 } << red << blue;
        QTest::newRow("planar, full range: black and white")
            << QVideoFrameFormat::Format_YUV420P << QVideoFrameFormat::ColorSpace_BT601
            << QVideoFrameFormat::ColorRange_Full << QList<int> { 0, 128, 128 }
            << QList<int> { 255, 128, 128 } << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("video range: black and white at 16 and 235")
            << QVideoFrameFormat::Format_NV12 << QVideoFrameFormat::ColorSpace_BT709
            << QVideoFrameFormat::ColorRange_Video << QList<int> { 16, 128, 128 }
            << QList<int> { 235, 128, 128 } << QColor(0, 0, 0) << QColor(255, 255, 255);
    }
    void framesAreConvertedOnTheCpu()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, format);
        QFETCH(QVideoFrameFormat::ColorSpace, space);
        QFETCH(QVideoFrameFormat::ColorRange, range);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(QColor, leftColour);
        QFETCH(QColor, rightColour);
        QVideoFrameFormat frameFormat(QSize(4, 2), format);
        frameFormat.setColorSpace(space);
        frameFormat.setColorRange(range);
        QVideoFrame frame(frameFormat);
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                frame.bits(0)[y * frame.bytesPerLine(0) + x] = uchar((x < 2 ? left : right)[0]);
        for (int half = 0; half < 2; ++half) {
            const QList<int> &yuv = half == 0 ? left : right;
            if (format == QVideoFrameFormat::Format_NV12) {
                frame.bits(1)[2 * half] = uchar(yuv[1]);
                frame.bits(1)[2 * half + 1] = uchar(yuv[2]);
            } else {
                frame.bits(1)[half] = uchar(yuv[1]);
                frame.bits(2)[half] = uchar(yuv[2]);
            }
        }
        frame.unmap();

        const QImage image = PaintedVideoOutput::imageOf(frame);
        QCOMPARE(image.size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                const QColor seen = image.pixelColor(x, y);
                const QColor wanted = x < 2 ? leftColour : rightColour;
                QVERIFY2(std::abs(seen.red() - wanted.red()) <= 3
                        && std::abs(seen.green() - wanted.green()) <= 3
                        && std::abs(seen.blue() - wanted.blue()) <= 3,
                    qPrintable(QStringLiteral("(%1,%2) is %3, not %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(seen.name(), wanted.name())));
            }
        }
    }

private:
    QTemporaryDir m_cache;
};

VELLMOOR_QML_TEST_MAIN(StoryVideoPlaybackTest)
#include "tst_storyvideo.moc"
