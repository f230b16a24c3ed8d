# Pictures and icons of the asset folder, and the program's desktop icons, painted at build
# time by tiravel-painter, which also checks them (sizes, key colour, skin pixels, places).
add_subdirectory(painter)

set(_pictures_stamp ${CMAKE_CURRENT_BINARY_DIR}/pictures.stamp)
set(TIRAVEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor CACHE INTERNAL "desktop icons of the build")
# The stamp stands for all the files: their names hold Cyrillic letters and spaces, which
# not every generator takes as outputs.
add_custom_command(OUTPUT ${_pictures_stamp}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tiravel-painter> ${TIRAVEL_ASSET_DIR} ${TIRAVEL_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_pictures_stamp}
  DEPENDS tiravel-painter
  COMMENT "Painting the pictures and icons"
  VERBATIM)
add_custom_target(tiravel_pictures DEPENDS ${_pictures_stamp})
add_dependencies(tiravel_assets tiravel_pictures)
