list(APPEND VELLMOOR_SOURCES
  platform/ads/AdsClient.h
  platform/ads/BundledAdsClient.h platform/ads/BundledAdsClient.cpp
)
