#pragma once

#include "platform/ads/AdsClient.h"

#include <QList>
#include <QStringList>

namespace ads {

// Records starts and loads and answers a load only when the test says so.
class RecordingAdsClient final : public AdsClient
{
public:
    void start() override { ++m_startCount; }
    void loadRewardedAd(const QString &adUnitId, RewardedAdCompletion completion) override
    {
        m_loadedUnits.append(adUnitId);
        m_pending.append(std::move(completion));
    }

    int startCount() const { return m_startCount; }
    const QStringList &loadedUnits() const { return m_loadedUnits; }
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

    // Answers the oldest waiting load with a video.
    void succeedNext(RewardedAd ad) { takeNext()(std::move(ad), std::nullopt); }
    // Answers the oldest waiting load with an error.
    void failNext(const QString &description) { takeNext()(std::nullopt, Error { description }); }

private:
    RewardedAdCompletion takeNext() { return m_pending.takeFirst(); }

    int m_startCount = 0;
    QStringList m_loadedUnits;
    QList<RewardedAdCompletion> m_pending;
};

} // namespace ads
