list(APPEND VELLMOOR_SOURCES
  game/ScreenRules.h game/ScreenRules.cpp
  game/ColorFromHex.h game/ColorFromHex.cpp
  game/PieceAnimation.h game/PieceAnimation.cpp
  game/ResultCardRules.h game/ResultCardRules.cpp
  game/LevelProgress.h game/LevelProgress.cpp
  game/CountDown.h game/CountDown.cpp
  game/BoardInput.h game/BoardInput.cpp
  game/PauseMenu.h game/PauseMenu.cpp
  game/ResultOverlay.h game/ResultOverlay.cpp
  game/PieceArt.h game/PieceArt.cpp
  game/GameRules.h game/GameRules.cpp
  game/GameController.h game/GameController.cpp
  game/SparkleField.h game/SparkleField.cpp
)
list(APPEND VELLMOOR_QML
  game/GameView.qml
  game/BoardView.qml
  game/BoardGrid.qml
  game/CellView.qml
  game/PlayerView.qml
  game/ShakeEffect.qml
  game/TimeBarView.qml
  game/PieceCountView.qml
  game/PlayerName.qml
  game/CountDownView.qml
  game/CardFrame.qml
  game/PauseMenuView.qml
  game/CardButton.qml
  game/PauseMenuIconView.qml
  game/PopUpWinView.qml
  game/WinView.qml
  game/NextLevelNavigation.qml
  game/CardIcon.qml
  game/DisconnectAlert.qml
  game/SparkleView.qml
)
