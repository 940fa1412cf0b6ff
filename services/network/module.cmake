list(APPEND VELLMOOR_SOURCES
  services/network/NetworkMonitorDelegate.h
  services/network/NetworkMonitor.h services/network/NetworkMonitor.cpp
)
