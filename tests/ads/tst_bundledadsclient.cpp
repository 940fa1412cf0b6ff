/*
 * Tests the rewarded-ad client that serves a video from a resource bundle rather than over a
 * network. It covers the unit id read from settings, answers that arrive later on the main thread,
 * failure reasons, and silence once the client is destroyed. Each load gets a completion built by
 * into(), which appends the ad, the error and the calling thread to a list. QTRY waits then let
 * the event loop deliver the deferred answers before the list is inspected.
 */
#include "platform/SettingsStore.h"
#include "platform/ads/BundledAdsClient.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using ads::BundledAdsClient;
using ads::Error;
using ads::RewardedAd;

namespace {
// One completion call as recorded: the tests expect exactly one of ad and error to be set, and
// thread is where the callback ran, compared with the application's main thread.
struct Answer
{
    std::optional<RewardedAd> ad;
    std::optional<Error> error;
    QThread *thread = nullptr;
};
} // namespace

class BundledAdsClientTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings file used by the first test; it is removed together with the test object.
    QTemporaryDir m_dir;

    // The lambda captures answers by reference, so the list must outlive every pending load; the
    // last test destroys the client while the list is still alive.
    static ads::AdsClient::RewardedAdCompletion into(QList<Answer> &answers)
    {
        return [&answers](std::optional<RewardedAd> ad, std::optional<Error> error) {
            answers.append({ std::move(ad), std::move(error), QThread::currentThread() });
        };
    }

private slots:
    void theConfiguredUnitComesFromTheSettings()
    {
        SettingsStore::useFile(m_dir.filePath("ads.ini"));
        // With no key written, the built-in default unit id is returned; a stored value comes back
        // trimmed, and a stored empty string yields an empty id rather than the default.
        QCOMPARE(ads::configuredRewardedAdUnitId(), QString(ads::defaultRewardedAdUnitId));
        SettingsStore::shared().setString("rewardedAdUnitId", " vellmoor-rewarded/0000000001 ");
        QCOMPARE(ads::configuredRewardedAdUnitId(), "vellmoor-rewarded/0000000001");
        SettingsStore::shared().setString("rewardedAdUnitId", "");
        QCOMPARE(ads::configuredRewardedAdUnitId(), QString());
    }

    void aConfiguredUnitGetsTheBundledVideoLater()
    {
        BundledAdsClient client;
        // Starting twice checks that a repeated start is accepted and leaves the client started.
        client.start();
        client.start();
        QVERIFY(client.isStarted());
        QList<Answer> answers;
        client.loadRewardedAd("unit/1", into(answers));
        client.loadRewardedAd("unit/2", into(answers));
        QVERIFY(answers.isEmpty()); // never inside the call
        // Both answers arrive from the event loop in load order, each keeping its own unit id, so
        // index 0 holds unit/1.
        QTRY_COMPARE(answers.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Answer &answer = answers.at(i);
            QVERIFY(answer.ad && !answer.error);
            QCOMPARE(answer.ad->adUnitId, QString("unit/%1").arg(i + 1));
            QCOMPARE(answer.ad->videoUrl, QUrl("qrc:/ads/rewarded.mp4"));
            QVERIFY(QFile::exists(":/ads/rewarded.mp4"));
            QVERIFY(answer.ad->rewardAmount > 0);
            QCOMPARE(answer.thread, QCoreApplication::instance()->thread());
        }
    }

    void loadsFailWithAReasonWhenNothingCanBeServed_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("bundleHasVideo");
        QTest::addColumn<QString>("reason");
        // A unit of only spaces fails like an empty one; the reason column only has to appear
        // somewhere in the error's description.
        QTest::newRow("no unit configured") << "" << true << "rewardedAdUnitId";
        QTest::newRow("blank unit") << "   " << true << "rewardedAdUnitId";
        QTest::newRow("no video in the bundle") << "unit/1" << false << "No rewarded video";
    }

    void loadsFailWithAReasonWhenNothingCanBeServed()
    {
        QFETCH(QString, unit);
        QFETCH(bool, bundleHasVideo);
        QFETCH(QString, reason);
        QTemporaryDir empty;
        // The bundle is either the real ads resource directory or an empty temporary one, so only
        // the third row finds no video.
        BundledAdsClient client(
            bundleHasVideo ? ResourceBundle({ ":/ads" }) : ResourceBundle({ empty.path() }));
        QList<Answer> answers;
        client.loadRewardedAd(unit, into(answers));
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(!answers.first().ad);
        QVERIFY(answers.first().error);
        QVERIFY2(answers.first().error->localizedDescription.contains(reason),
            qPrintable(answers.first().error->localizedDescription));
    }

    void noAnswerArrivesAfterTheClientIsGone()
    {
        QList<Answer> answers;
        {
            BundledAdsClient client;
            client.loadRewardedAd("unit/1", into(answers));
        }
        // qWait(0) and processEvents give any queued answer its chance to run; an empty list shows
        // that destroying the client dropped the pending load.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(answers.isEmpty());
    }
};

QTEST_MAIN(BundledAdsClientTest)
#include "tst_bundledadsclient.moc"
