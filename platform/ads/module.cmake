list(APPEND VELLMOOR_SOURCES
  platform/ads/AdsClient.h
  platform/ads/BundledAdsClient.h platform/ads/BundledAdsClient.cpp
  platform/ads/RecordingAdsClient.h
)
