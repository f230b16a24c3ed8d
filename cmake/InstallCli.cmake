# Install rules of tiravel-cli, beside the window program (prefix /usr for the package):
#   lib/tiravel/tiravel-cli          the executable, which finds the asset folder lib/tiravel/bin beside it
#   bin/tiravel-cli                  relative link to ../lib/tiravel/tiravel-cli, the command on the PATH
#   share/man/man1/tiravel-cli.1.gz, share/man/ru/man1/tiravel-cli.1.gz   the manual in English and Russian
#   share/bash-completion/completions/tiravel-cli                          bash completion
set(_cli_source ${PROJECT_SOURCE_DIR}/src/cli)
install(TARGETS tiravel-cli RUNTIME DESTINATION lib/tiravel)
install(CODE [[
  set(_tiravel_bindir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${_tiravel_bindir}")
  message(STATUS "Installing: ${_tiravel_bindir}/tiravel-cli -> ../lib/tiravel/tiravel-cli")
  file(CREATE_LINK ../lib/tiravel/tiravel-cli "${_tiravel_bindir}/tiravel-cli" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/tiravel-cli")
]])

# The manuals are compressed as Debian keeps them (gzip -9n: no name, no time stamp).
find_program(TIRAVEL_GZIP gzip REQUIRED)
set(_man_outputs)
foreach(_lang en ru)
  set(_page ${CMAKE_BINARY_DIR}/man/${_lang}/tiravel-cli.1.gz)
  add_custom_command(OUTPUT ${_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/${_lang}
    COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh ${TIRAVEL_GZIP} ${_cli_source}/man/tiravel-cli.${_lang}.1 ${_page}
    DEPENDS ${_cli_source}/man/tiravel-cli.${_lang}.1
    COMMENT "Compressing the ${_lang} manual of tiravel-cli" VERBATIM)
  list(APPEND _man_outputs ${_page})
endforeach()
add_custom_target(tiravel_cli_manuals ALL DEPENDS ${_man_outputs})
install(FILES ${CMAKE_BINARY_DIR}/man/en/tiravel-cli.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/man/ru/tiravel-cli.1.gz DESTINATION share/man/ru/man1)
install(FILES ${_cli_source}/completion/tiravel-cli DESTINATION share/bash-completion/completions)
