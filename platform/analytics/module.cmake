list(APPEND VELLMOOR_SOURCES
  platform/analytics/AnalyticsConfiguration.h platform/analytics/AnalyticsConfiguration.cpp
  platform/analytics/AnalyticsClient.h platform/analytics/AnalyticsClient.cpp
)
