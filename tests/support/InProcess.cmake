# The in-process game service: copies of the game joined through the server's own router inside one
# test process, on the shared scheduler's clock. Test support only; the application never links it.
if(NOT VELLMOOR_PLAIN_ONLY)
  include(${PROJECT_SOURCE_DIR}/server/core/ServerCore.cmake)
  qt_add_library(vellmoor_test_inprocess STATIC
    ${CMAKE_CURRENT_LIST_DIR}/InProcessGameService.h ${CMAKE_CURRENT_LIST_DIR}/InProcessGameService.cpp)
  target_include_directories(vellmoor_test_inprocess PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(vellmoor_test_inprocess PUBLIC vellmoorcore vellmoor_server_core)
  target_compile_options(vellmoor_test_inprocess PRIVATE -Wall -Wextra)
endif()
