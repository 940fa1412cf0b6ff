list(APPEND VELLMOOR_SOURCES
  menu/TutorialTexts.h menu/TutorialTexts.cpp
  menu/TutorialViewModel.h menu/TutorialViewModel.cpp
  menu/TutorialScreen.h menu/TutorialScreen.cpp
)
list(APPEND VELLMOOR_QML
  menu/TutorialView.qml
  menu/TutorialGuide.qml
)
