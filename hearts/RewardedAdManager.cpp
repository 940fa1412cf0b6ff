#include "hearts/RewardedAdManager.h"

#include "platform/Console.h"
#include "services/network/NetworkMonitor.h"

#include <QPointer>

RewardedAdManager::RewardedAdManager(QObject *parent)
    : QObject(parent)
    , m_ads(ads::AdsClient::shared())
    , m_myReward(ads::configuredRewardedAdUnitId())
{
    NetworkMonitor::shared().setDelegate(this);
    loadRewardedAd();
}

void RewardedAdManager::loadRewardedAd()
{
    // The client may answer after the manager is gone; the answer is then dropped.
    QPointer<RewardedAdManager> self(this);
    m_ads.loadRewardedAd(
        m_myReward, [self](std::optional<ads::RewardedAd> ad, std::optional<ads::Error> error) {
            if (self)
                self->finishLoad(std::move(ad), std::move(error));
        });
}

void RewardedAdManager::finishLoad(std::optional<ads::RewardedAd> ad, std::optional<ads::Error> error)
{
    if (error) {
        console::print(
            QStringLiteral("Failed to load rewarded ad with error: ") + error->localizedDescription);
        return;
    }
    // An answer without a video and without an error would otherwise throw away a good video.
    if (!ad)
        return;
    m_rewardedAd = std::move(ad);
    emit rewardedAdChanged();
}
