# The renderer choice asks the X server whether it renders directly (app/RendererChoice.cpp).
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(VELLMOOR_XCB IMPORTED_TARGET GLOBAL xcb)
endif()
if(VELLMOOR_XCB_FOUND)
  target_link_libraries(vellmoorcore PUBLIC PkgConfig::VELLMOOR_XCB)
  target_compile_definitions(vellmoorcore PRIVATE VELLMOOR_WITH_XCB)
endif()
