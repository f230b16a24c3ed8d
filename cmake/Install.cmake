# Installed layout (prefix /usr for the package):
#   lib/tiravel/tiravel      the executable
#   lib/tiravel/bin/         its asset folder, found beside the executable's real path
#   bin/tiravel              relative link to ../lib/tiravel/tiravel, the command on the PATH
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop integration
set(TIRAVEL_INSTALL_DIR lib/tiravel)
set(TIRAVEL_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/tiravel.desktop)
set(TIRAVEL_METAINFO_FILE ${CMAKE_SOURCE_DIR}/packaging/io.github.tiravel.Tiravel.metainfo.xml)

install(TARGETS tiravel RUNTIME DESTINATION ${TIRAVEL_INSTALL_DIR})
# The trailing slash installs the folder's content, so the names stay as the build wrote them
# (Cyrillic letters and spaces included).
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/ DESTINATION ${TIRAVEL_INSTALL_DIR}/bin)

# The command on the PATH. A relative link keeps working wherever the tree is unpacked.
install(CODE [[
  set(_tiravel_bindir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${_tiravel_bindir}")
  message(STATUS "Installing: ${_tiravel_bindir}/tiravel -> ../lib/tiravel/tiravel")
  file(CREATE_LINK ../lib/tiravel/tiravel "${_tiravel_bindir}/tiravel" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/tiravel")
]])

# The desktop icons are painted at build time; a build without the painter installs none.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/ DESTINATION share/icons/hicolor
        OPTIONAL FILES_MATCHING PATTERN "tiravel.png")
install(FILES ${TIRAVEL_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${TIRAVEL_METAINFO_FILE} DESTINATION share/metainfo)

# Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiravel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tiravel developers")
set(CPACK_PACKAGE_CONTACT "Tiravel developers <tiravel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythms, name meanings and compatibility forecasts")
# One line of the control file each; cpack indents them.
set(CPACK_PACKAGE_DESCRIPTION
"Tiravel is a small desktop program with a Russian user interface. From a
birth date it draws a person's four biorhythm cycles (physical, emotional,
intellectual, intuitive); from a first name it tells the name's meaning;
from two people's names and birth years it gives numerological and
Feng-Shui compatibility forecasts. Its windows are skinned, shaped pictures
and a melody loops in the background.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tiravel developers <tiravel@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries come from dpkg-shlibdeps; SDL, which the program loads itself while it
# starts, is named here, as are the fonts that stand in for the ones the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-paratype | fonts-liberation")
# Qt's own Russian texts for the file dialog; without them it speaks English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)

# cpack -G TXZ --config CPackSourceConfig.cmake: the sources without build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/" "/shots/" "\\.swp$")

include(CPack)
