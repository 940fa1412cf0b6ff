list(APPEND VELLMOOR_SOURCES
  platform/ApplicationActivity.h platform/ApplicationActivity.cpp
  platform/Console.h platform/Console.cpp
  platform/Scheduler.h platform/Scheduler.cpp
  platform/SettingsKeys.h
  platform/SettingsStore.h platform/SettingsStore.cpp
  platform/SystemTexts.h platform/SystemTexts.cpp
  platform/StoredNumber.h platform/StoredNumber.cpp
)
