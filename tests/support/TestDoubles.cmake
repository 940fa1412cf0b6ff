# The test doubles of the platform's services. They live with the tests, not in the product, so the
# application never carries them; the tests and the screenshot tools that drive screens link them.
# Included from each of those places; the guard keeps one definition.
include_guard(GLOBAL)
set(_support ${CMAKE_CURRENT_LIST_DIR})
qt_add_library(vellmoor_test_doubles STATIC
  ${_support}/ConsoleCapture.h
  ${_support}/FakeScheduler.h ${_support}/FakeScheduler.cpp
  ${_support}/RecordingAdsClient.h
  ${_support}/RecordingAudio.h ${_support}/RecordingAudio.cpp
  ${_support}/RecordingHapticFeedback.h
  ${_support}/RecordingRatingRequest.h
  ${_support}/RecordingUrlOpener.h
)
target_include_directories(vellmoor_test_doubles PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(vellmoor_test_doubles PUBLIC vellmoorcore)
target_compile_options(vellmoor_test_doubles PRIVATE -Wall -Wextra)
