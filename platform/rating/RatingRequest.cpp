/*
 * Resolves the process-wide rating request, preferring an installed override over a function-local
 * desktop instance that opens the configured rating page.
 */
#include "platform/rating/RatingRequest.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace rating {

namespace {
RatingRequest *g_override = nullptr;
}

RatingRequest &RatingRequest::shared()
{
    if (g_override)
        return *g_override;
    static DesktopRatingRequest desktop;
    return desktop;
}

void RatingRequest::setShared(RatingRequest *request)
{
    g_override = request;
}

void DesktopRatingRequest::requestReview()
{
    // An address that is not https with a host is dropped by openAddress, so nothing opens.
    urls::UrlOpener::shared().openAddress(SettingsStore::shared().stringValue(settingskeys::ratingUrl));
}

} // namespace rating
