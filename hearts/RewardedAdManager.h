#pragma once

#include "platform/ads/AdsClient.h"
#include "services/network/NetworkMonitorDelegate.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Keeps one rewarded video from the ads client loaded for the whole run. It asks for one when it is
// made, whenever the application's content appears and on every report of a usable network path, so
// a load that failed offline is tried again as soon as the network is back. Loads are never guarded
// or capped: each trigger starts one, and the last video to arrive is the one kept.
class RewardedAdManager : public QObject, public NetworkMonitorDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the one rewarded-video manager.")
    Q_PROPERTY(bool hasRewardedAd READ hasRewardedAd NOTIFY rewardedAdChanged)

public:
    // Becomes the shared network monitor's delegate (which starts the monitor) and loads a video for
    // the configured ad unit at once, through the shared ads client.
    explicit RewardedAdManager(QObject *parent = nullptr);

    // Starts one load and returns; the answer arrives later on the main thread.
    Q_INVOKABLE void loadRewardedAd();

    void networkDidReconnect() override { loadRewardedAd(); }

    const std::optional<ads::RewardedAd> &rewardedAd() const { return m_rewardedAd; }
    bool hasRewardedAd() const { return m_rewardedAd.has_value(); }
    const QString &adUnitId() const { return m_myReward; }

signals:
    void rewardedAdChanged();

private:
    void finishLoad(std::optional<ads::RewardedAd> ad, std::optional<ads::Error> error);

    ads::AdsClient &m_ads;
    std::optional<ads::RewardedAd> m_rewardedAd;
    const QString m_myReward;
};
