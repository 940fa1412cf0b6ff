list(APPEND VELLMOOR_SOURCES
  menu/TutorialTexts.h menu/TutorialTexts.cpp
  menu/TutorialViewModel.h menu/TutorialViewModel.cpp
  menu/TutorialScreen.h menu/TutorialScreen.cpp
)
list(APPEND VELLMOOR_QML
  menu/TutorialView.qml
  menu/TutorialGuide.qml
)
# Level map and credits.
list(APPEND VELLMOOR_SOURCES
  menu/LevelMapRules.h menu/LevelMapRules.cpp
  menu/LevelNavigation.h menu/LevelNavigation.cpp
  menu/LevelMap.h menu/LevelMap.cpp
  menu/MapsTab.h menu/MapsTab.cpp
  menu/CreditLinks.h menu/CreditLinks.cpp
)
list(APPEND VELLMOOR_QML
  menu/OutlinedLabel.qml
  menu/LevelButton.qml
  menu/LevelButtonNavigation.qml
  menu/LevelMapView.qml
  menu/SealedMapView.qml
  menu/MapsTabView.qml
  menu/MapPager.qml
  menu/CardShadow.qml
  menu/CreditView.qml
)
# Main menu.
list(APPEND VELLMOOR_SOURCES
  menu/MenuController.h menu/MenuController.cpp
)
list(APPEND VELLMOOR_QML
  menu/MenuView.qml
  menu/BackdropPicture.qml
  menu/StoryPoster.qml
  menu/InfoPanel.qml
)
