// The story video through the real media pipeline (GStreamer): the bundled video decodes, and its
// end reaches the view exactly once. Waits are on the pipeline's own events, with limits generous
// enough for a loaded machine.

#include "ui/ResourceFileCache.h"

#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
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

private:
    QTemporaryDir m_cache;
};

QTEST_MAIN(StoryVideoPlaybackTest)
#include "tst_storyvideo.moc"
