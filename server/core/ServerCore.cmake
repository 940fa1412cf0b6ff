# The server's decisions (the router) as a plain C++ library on top of the protocol library: used by
# the server, by the in-process service of the tests, and by the router's own tests (also under the
# sanitizers). Included from each of those places; the guard keeps one definition. The application
# never links it.
include_guard(GLOBAL)
set(_core ${CMAKE_CURRENT_LIST_DIR})
add_library(vellmoor_server_core STATIC
  ${_core}/Peer.h
  ${_core}/Router.h ${_core}/Router.cpp
  ${_core}/TokenBucket.h
)
target_include_directories(vellmoor_server_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vellmoor_server_core PUBLIC vellmoor_protocol)
target_compile_options(vellmoor_server_core PRIVATE -Wall -Wextra -Wpedantic)
set_target_properties(vellmoor_server_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
