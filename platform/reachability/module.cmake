list(APPEND VELLMOOR_SOURCES
  platform/reachability/ReachabilitySource.h
  platform/reachability/QtReachabilitySource.h platform/reachability/QtReachabilitySource.cpp
  platform/reachability/InterfaceReachabilitySource.h platform/reachability/InterfaceReachabilitySource.cpp
  platform/reachability/DeferredReachabilitySource.h platform/reachability/DeferredReachabilitySource.cpp
)
