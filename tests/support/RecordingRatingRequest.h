/*
 * Counts requestReview calls and shows nothing.
 */
#pragma once

#include "platform/rating/RatingRequest.h"

namespace rating {

// Counts the requests.
class RecordingRatingRequest final : public RatingRequest
{
public:
    void requestReview() override { ++m_requests; }
    int requests() const { return m_requests; }

private:
    int m_requests = 0;
};

} // namespace rating
