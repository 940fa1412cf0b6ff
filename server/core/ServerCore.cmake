# The server's decisions as a plain C++ library: used by the server, by the in-process game service
# of the application, and by the tests (also under the sanitizers). Included from each of those
# places; the guard keeps one definition.
include_guard(GLOBAL)
find_package(nlohmann_json 3 REQUIRED)
set(_core ${CMAKE_CURRENT_LIST_DIR})
add_library(vellmoor_server_core STATIC
  ${_core}/DisplayName.h ${_core}/DisplayName.cpp
  ${_core}/Limits.h
  ${_core}/Peer.h
  ${_core}/Router.h ${_core}/Router.cpp
  ${_core}/TokenBucket.h
  ${_core}/Wire.h ${_core}/Wire.cpp
)
target_include_directories(vellmoor_server_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vellmoor_server_core PUBLIC nlohmann_json::nlohmann_json)
target_compile_options(vellmoor_server_core PRIVATE -Wall -Wextra -Wpedantic)
set_target_properties(vellmoor_server_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
