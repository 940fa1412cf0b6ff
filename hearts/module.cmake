list(APPEND VELLMOOR_SOURCES
  hearts/HeartManager.h hearts/HeartManager.cpp
  hearts/SentenceCase.h hearts/SentenceCase.cpp
  hearts/HeartStatusText.h hearts/HeartStatusText.cpp
  hearts/RewardedAdManager.h hearts/RewardedAdManager.cpp
)
list(APPEND VELLMOOR_QML
  hearts/HeartView.qml
  hearts/HeartStatusView.qml
)
