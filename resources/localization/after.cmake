# String tables: every "<code>.lproj/Localizable.ts" here is compiled to a .qm of the same
# folder name and bundled under ":/localization", so adding a language is adding a folder.
file(GLOB vellmoor_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.lproj/Localizable.ts)
set(vellmoor_qm_root ${CMAKE_BINARY_DIR}/localization)
set(vellmoor_qm_files)
foreach(ts ${vellmoor_ts_files})
  get_filename_component(lproj ${ts} DIRECTORY)
  get_filename_component(lproj ${lproj} NAME)
  set(qm ${vellmoor_qm_root}/${lproj}/Localizable.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vellmoor_qm_root}/${lproj}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} Qt6::lrelease
    VERBATIM)
  list(APPEND vellmoor_qm_files ${qm})
endforeach()
qt_add_resources(vellmoorcore vellmoor_localization
  PREFIX /localization
  BASE ${vellmoor_qm_root}
  FILES ${vellmoor_qm_files})
