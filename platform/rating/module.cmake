list(APPEND VELLMOOR_SOURCES
  platform/rating/RatingRequest.h platform/rating/RatingRequest.cpp
)
