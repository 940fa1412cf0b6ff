#pragma once

#include "platform/ads/AdsClient.h"
#include "platform/bundle/ResourceBundle.h"

#include <QObject>

namespace ads {

// The ads client of this build. There is no ad network to reach, so it serves the rewarded video
// kept in the application's resources ("rewarded.mp4") for any configured ad unit; a load without an
// ad-unit identifier fails with an error that says what to configure.
// Made and called on the main thread, so its completions, queued behind the call, arrive there too.
class BundledAdsClient final : public AdsClient
{
public:
    explicit BundledAdsClient(ResourceBundle bundle = ResourceBundle({ QStringLiteral(":/ads") }));

    void start() override;
    void loadRewardedAd(const QString &adUnitId, RewardedAdCompletion completion) override;

    bool isStarted() const { return m_started; }

private:
    ResourceBundle m_bundle;
    bool m_started = false;
    QObject m_context; // completions are queued on it, so none arrives after the client is gone
};

} // namespace ads
