# Installed layout (prefix /usr for the packages; [data] marks what goes into tiravel-data, the
# rest is in tiravel):
#   lib/tiravel/tiravel              the executable
#   lib/tiravel/bin                  link to ../../share/tiravel/bin: the program reads the folder
#                                    "bin" beside its executable's real path
#   share/tiravel/bin/               [data] the asset folder, the same on every architecture
#   bin/tiravel                      relative link to ../lib/tiravel/tiravel, the command on the PATH
#   share/man/man1/tiravel.1.gz      the manual page, and share/man/ru/man1/tiravel.1.gz in Russian
#   share/doc/tiravel/               copyright, changelog.gz ([data] the same in share/doc/tiravel-data/)
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop integration
#   share/lintian/overrides/tiravel-data   [data] what lintian takes for something else (the reason
#                                    is in it)
# Install rules name no component: they go into the program's package (CMakeLists.txt sets the
# default component), and only the data says COMPONENT data.
#
# Another program of the project is installed with the functions of cmake/InstallFunctions.cmake
# (included before src/, so that any folder can call them), for instance:
#   tiravel_install_program(tiravel-cli)         lib/tiravel/tiravel-cli and bin/tiravel-cli
#   tiravel_install_man_page(tiravel-cli 1)      man/tiravel-cli.1 and man/ru/tiravel-cli.1
#   install(FILES <completion> DESTINATION share/bash-completion/completions RENAME tiravel-cli)

tiravel_install_program(tiravel)
# The trailing slash installs the folder's content, so the names stay as the build wrote them
# (Cyrillic letters and spaces included).
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/ DESTINATION ${TIRAVEL_DATA_DIR}/bin COMPONENT data)
tiravel_install_link(${TIRAVEL_INSTALL_DIR}/bin ../../${TIRAVEL_DATA_DIR}/bin)
tiravel_install_man_page(tiravel 1)

# The desktop icons are painted at build time; a build without the painter installs none.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/ DESTINATION share/icons/hicolor
        OPTIONAL FILES_MATCHING PATTERN "tiravel.png")
install(FILES ${TIRAVEL_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${TIRAVEL_METAINFO_FILE} DESTINATION share/metainfo)

# Each package's documentation: the copyright file and, since the packages are their own upstream
# (native packages), the changelog as changelog.gz.
tiravel_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
foreach(_component program data)
  set(_package tiravel)
  if(_component STREQUAL data)
    set(_package tiravel-data)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION share/doc/${_package} COMPONENT ${_component})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tiravel-data.lintian-overrides
        DESTINATION share/lintian/overrides RENAME tiravel-data COMPONENT data)

# Debian packages: cpack -G DEB in the build folder gives tiravel_<version>_<arch>.deb (the
# programs), tiravel-data_<version>_all.deb (the asset folder, the same for every architecture)
# and tiravel-dbgsym_<version>_<arch>.ddeb (the programs' debug information).
set(CPACK_GENERATOR DEB)
# The values below reach cpack as written here (the source package's patterns keep their \.).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME tiravel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tiravel developers")
set(CPACK_PACKAGE_CONTACT "${TIRAVEL_CONTACT}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIRAVEL_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Each package's synopsis is the first line of its own description (cmake/PackageConfig.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageConfig.cmake)
# One line of the control file each; cpack indents them.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tiravel)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"biorhythms, name meanings and compatibility forecasts
Tiravel is a small desktop program with a Russian user interface. From a
birth date it draws a person's four biorhythm cycles (physical, emotional,
intellectual, intuitive); from a first name it tells the name's meaning;
from two people's names and birth years it gives numerological and
Feng-Shui compatibility forecasts. Its windows are skinned, shaped pictures
and a melody loops in the background.")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME tiravel-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
"pictures, melody and texts for Tiravel
Tiravel draws biorhythm charts, tells the meaning of first names and gives
compatibility forecasts. This package holds its asset folder: the pictures
of its windows, the background melody, the name dictionary, the texts about
names and the forecasts.")
# The program's libraries come from dpkg-shlibdeps; SDL, which the program loads itself while it
# starts, is named here, as are the fonts that stand in for the ones the windows are laid out for.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "tiravel-data (= ${PROJECT_VERSION}), libsdl2-2.0-0, fonts-paratype | fonts-liberation")
# Qt's own Russian texts for the file dialog; without them it speaks English.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The executables are stripped as dh_strip strips them, their debug information going to
# usr/lib/debug/.build-id/ in tiravel-dbgsym (cmake/PackageStrip.cmake, then
# cmake/PackageDebugSymbols.cmake once the packages are written).
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageDebugSymbols.cmake)

# cpack -G TXZ --config CPackSourceConfig.cmake: the sources without build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/" "/shots/" "\\.swp$")

include(CPack)
