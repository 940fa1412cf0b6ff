list(APPEND VELLMOOR_QML
  app/Main.qml
)
