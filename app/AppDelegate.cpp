/*
 * Keeps a reference to the ads client and starts it once launching has finished.
 */
#include "app/AppDelegate.h"

AppDelegate::AppDelegate(ads::AdsClient &ads)
    : m_ads(ads)
{ }

bool AppDelegate::applicationDidFinishLaunching()
{
    m_ads.start();
    return true;
}
