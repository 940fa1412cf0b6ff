list(APPEND VELLMOOR_SOURCES
  app/AppDelegate.h app/AppDelegate.cpp
  app/VellmoorApp.h app/VellmoorApp.cpp
  app/StartupProbe.h app/StartupProbe.cpp
  app/FirstFrame.h app/FirstFrame.cpp
  app/HeapTrimmer.h app/HeapTrimmer.cpp
  app/RendererChoice.h app/RendererChoice.cpp
)
list(APPEND VELLMOOR_QML
  app/Main.qml
)
