# Name dictionary, forecasts and the per-name texts, converted from UTF-8 sources.
set(_out ${TIRAVEL_ASSET_DIR})
set(_textgen $<TARGET_FILE:tiravel-textgen>)

foreach(_name имя прогноз)
  set(_src ${CMAKE_CURRENT_SOURCE_DIR}/texts/${_name}.txt)
  if(EXISTS ${_src})
    add_custom_command(OUTPUT ${_out}/${_name}.txt
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}
      COMMAND ${_textgen} list ${_src} ${_out}/${_name}.txt
      DEPENDS ${_src} tiravel-textgen
      COMMENT "Converting ${_name}.txt to Windows-1251" VERBATIM)
    list(APPEND _text_outputs ${_out}/${_name}.txt)
  endif()
endforeach()

file(GLOB _rtf_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/names/rtf/*.txt)
file(GLOB _plain_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/names/plain/*.txt)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/names.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_out}/имя
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/имя
  COMMAND ${_textgen} names ${CMAKE_CURRENT_SOURCE_DIR}/names ${_out}/имя
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/names.stamp
  DEPENDS ${_rtf_sources} ${_plain_sources} ${CMAKE_CURRENT_SOURCE_DIR}/names/spellings.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/names/forms.txt tiravel-textgen
  COMMENT "Writing the texts about names" VERBATIM)
list(APPEND _text_outputs ${CMAKE_CURRENT_BINARY_DIR}/names.stamp)

add_custom_target(tiravel_texts DEPENDS ${_text_outputs})
add_dependencies(tiravel_assets tiravel_texts)
