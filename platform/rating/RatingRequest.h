#pragma once

#include "platform/urlopener/UrlOpener.h"

namespace rating {

// The in-app request to rate the game. Whether anything is shown is the platform's decision;
// the game stores nothing either way.
class RatingRequest
{
public:
    virtual ~RatingRequest() = default;
    virtual void requestReview() = 0;

    // The process-wide request: the desktop's unless a test installed another.
    static RatingRequest &shared();
    // Installs `request` as the shared one (not owned); nullptr restores the desktop's.
    static void setShared(RatingRequest *request);
};

// This desktop has no store to ask: the page named by the setting `ratingUrl` opens in the
// browser when it is a secure web address; otherwise nothing happens.
class DesktopRatingRequest final : public RatingRequest
{
public:
    void requestReview() override;
};

} // namespace rating
