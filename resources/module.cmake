list(APPEND VELLMOOR_QML_SINGLETONS
  resources/Colors.qml
  resources/Assets.qml
)
