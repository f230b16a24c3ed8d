# The functions the install rules use (cmake/Install.cmake, and any folder's own rules) and the
# places they install to; included before the folders of src/.
set(TIRAVEL_INSTALL_DIR lib/tiravel)
set(TIRAVEL_DATA_DIR share/tiravel)
set(TIRAVEL_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/tiravel.desktop)
set(TIRAVEL_METAINFO_FILE ${CMAKE_SOURCE_DIR}/packaging/io.github.tiravel.Tiravel.metainfo.xml)
set(TIRAVEL_CONTACT "Tiravel developers <tiravel@tiravel.github.io>")
set(TIRAVEL_GZIP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)
add_custom_target(tiravel_docs ALL)

# tiravel_install_link(<link> <target>): a symbolic link <link> (relative to the prefix) that
# points at <target> as written (relative to the link's folder), so that the tree works wherever
# it is unpacked. A folder left at <link> by an older layout is replaced.
function(tiravel_install_link link target)
  install(CODE "
    set(_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
    get_filename_component(_folder \"\${_link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${_folder}\")
    if(IS_DIRECTORY \"\${_link}\" AND NOT IS_SYMLINK \"\${_link}\")
      file(REMOVE_RECURSE \"\${_link}\")
    endif()
    message(STATUS \"Installing: \${_link} -> ${target}\")
    file(CREATE_LINK \"${target}\" \"\${_link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${link}\")
  ")
endfunction()

# tiravel_install_program(<target>): the executable into lib/tiravel, beside the link to the asset
# folder, and its command bin/<target>.
function(tiravel_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${TIRAVEL_INSTALL_DIR})
  tiravel_install_link(bin/${target} ../${TIRAVEL_INSTALL_DIR}/${target})
endfunction()

# tiravel_gzip(<source> <output>): <output> is <source> compressed as Debian wants it (gzip -9n:
# the most compression, no name or time stamp, so that the same source gives the same bytes).
function(tiravel_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${output} -P ${TIRAVEL_GZIP_SCRIPT}
    DEPENDS ${source} ${TIRAVEL_GZIP_SCRIPT}
    COMMENT "Compressing ${output}" VERBATIM)
  file(RELATIVE_PATH _name ${PROJECT_BINARY_DIR} ${output})
  string(MAKE_C_IDENTIFIER "tiravel_gzip_${_name}" _target)
  add_custom_target(${_target} DEPENDS ${output})
  add_dependencies(tiravel_docs ${_target})
endfunction()

# tiravel_install_man_page(<page> <section>): man/<page>.<section> in English and
# man/ru/<page>.<section> in Russian, the version filled in, compressed, into share/man.
function(tiravel_install_man_page page section)
  foreach(_lang en ru)
    if(_lang STREQUAL en)
      set(_folder "")
    else()
      set(_folder "${_lang}/")
    endif()
    set(_filled ${PROJECT_BINARY_DIR}/man/${_folder}${page}.${section})
    configure_file(${PROJECT_SOURCE_DIR}/man/${_folder}${page}.${section} ${_filled} @ONLY)
    tiravel_gzip(${_filled} ${_filled}.gz)
    install(FILES ${_filled}.gz DESTINATION share/man/${_folder}man${section})
  endforeach()
endfunction()
