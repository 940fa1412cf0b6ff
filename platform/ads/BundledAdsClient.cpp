/*
 * Implements the shared ads client and the bundled client. shared() returns a test's override when
 * one is installed, otherwise one BundledAdsClient built on first use. A load trims the ad-unit
 * identifier, looks up the video in the bundle, and queues the single answer on the client's
 * context object.
 */
#include "platform/ads/BundledAdsClient.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace ads {
namespace {
AdsClient *g_override = nullptr;
}

AdsClient &AdsClient::shared()
{
    if (g_override)
        return *g_override;
    // Created on first use and never deleted, so references handed out earlier stay valid after a
    // test removes its override.
    static BundledAdsClient *real = new BundledAdsClient;
    return *real;
}

void AdsClient::setShared(AdsClient *client)
{
    g_override = client;
}

QString configuredRewardedAdUnitId()
{
    const QString key = settingskeys::rewardedAdUnitId;
    // Only a key that was never written falls back to the bundled unit. A written blank value
    // trims to empty, and a load with it fails with an error.
    if (!SettingsStore::shared().contains(key))
        return QString::fromLatin1(defaultRewardedAdUnitId);
    return SettingsStore::shared().stringValue(key).trimmed();
}

BundledAdsClient::BundledAdsClient(ResourceBundle bundle)
    : m_bundle(std::move(bundle))
{ }

void BundledAdsClient::start()
{
    m_started = true;
}

void BundledAdsClient::loadRewardedAd(const QString &adUnitId, RewardedAdCompletion completion)
{
    std::optional<RewardedAd> ad;
    std::optional<Error> error;
    const QString unit = adUnitId.trimmed();
    if (unit.isEmpty()) {
        error = Error { QStringLiteral("No rewarded ad unit is configured (set \"rewardedAdUnitId\").") };
    } else if (const std::optional<QUrl> video
        = m_bundle.url(QStringLiteral("rewarded"), QStringLiteral(".mp4"))) {
        ad = RewardedAd { unit, *video, QStringLiteral("heart"), 1 };
    } else {
        error = Error { QStringLiteral("No rewarded video is available for ad unit %1.").arg(unit) };
    }
    // Like a network load, the answer comes later, never inside this call.
    QMetaObject::invokeMethod(
        &m_context, [completion = std::move(completion), ad, error] { completion(ad, error); },
        Qt::QueuedConnection);
}

} // namespace ads
