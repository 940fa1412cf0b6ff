#pragma once

#include "platform/ads/AdsClient.h"

// Told by the application when launching has finished.
class AppDelegate
{
public:
    explicit AppDelegate(ads::AdsClient &ads);

    // Starts the ads client (without waiting for its outcome); always returns true.
    bool applicationDidFinishLaunching();

private:
    ads::AdsClient &m_ads;
};
