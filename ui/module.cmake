list(APPEND VELLMOOR_SOURCES
  ui/AnimationInfo.h ui/AnimationInfo.cpp
  ui/Delay.h ui/Delay.cpp
  ui/Fonts.h ui/Fonts.cpp
  ui/KitRules.h ui/KitRules.cpp
  ui/LottiePlayback.h ui/LottiePlayback.cpp
  ui/ScrollDriver.h ui/ScrollDriver.cpp
  ui/ResourceFileCache.h ui/ResourceFileCache.cpp
  ui/StoryVideo.h ui/StoryVideo.cpp
  ui/ToggleSwitch.h ui/ToggleSwitch.cpp
  ui/IrisPainter.h ui/IrisPainter.cpp
  ui/PaintedVideoOutput.h ui/PaintedVideoOutput.cpp
)
list(APPEND VELLMOOR_QML
  ui/StrokeModifer.qml
  ui/OutlinedText.qml
  ui/TextView.qml
  ui/BraskTextView.qml
  ui/Pressable.qml
  ui/PressShade.qml
  ui/CapsuleFace.qml
  ui/SoftShadow.qml
  ui/ButtonView.qml
  ui/BraskButtonView.qml
  ui/CustomToggleView.qml
  ui/LottieSurface.qml
  ui/LottieView.qml
  ui/LottieView2.qml
  ui/ScrollableView.qml
  ui/VideoPlayerView.qml
  ui/IrisTransition.qml
  ui/DrawnImage.qml
  ui/AlertView.qml
  ui/AlertAction.qml
)
