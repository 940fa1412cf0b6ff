list(APPEND VELLMOOR_SOURCES
  services/language/AppLanguageManager.h services/language/AppLanguageManager.cpp
  services/language/Localized.h services/language/Localized.cpp
  services/language/LocalizationTables.h services/language/LocalizationTables.cpp
  services/language/Localizer.h services/language/Localizer.cpp
  services/language/TextKey.h
)
