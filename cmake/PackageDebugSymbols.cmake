# Run by cpack after it has written the packages: makes tiravel-dbgsym_<version>_<arch>.ddeb,
# as Debian's tools make a -dbgsym package, from the debug files PackageStrip.cmake split off.
cmake_minimum_required(VERSION 3.25)
set(_root ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym)
file(GLOB_RECURSE _debug_files LIST_DIRECTORIES false RELATIVE ${_root} ${_root}/usr/lib/debug/*.debug)
if(NOT _debug_files)
  return()
endif()
find_program(_dpkg dpkg REQUIRED)
find_program(_dpkg_deb dpkg-deb REQUIRED)
execute_process(COMMAND ${_dpkg} --print-architecture OUTPUT_VARIABLE _arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(_package ${CPACK_DEBIAN_PROGRAM_PACKAGE_NAME})
set(_version ${CPACK_PACKAGE_VERSION})

set(_ids)
set(_md5sums "")
set(_bytes 0)
foreach(_file IN LISTS _debug_files)
  string(REGEX REPLACE ".*/([0-9a-f]+)/([0-9a-f]+)\\.debug$" "\\1\\2" _id ${_file})
  list(APPEND _ids ${_id})
  file(MD5 ${_root}/${_file} _md5)
  string(APPEND _md5sums "${_md5}  ${_file}\n")
  file(SIZE ${_root}/${_file} _size)
  math(EXPR _bytes "${_bytes} + ${_size}")
endforeach()
list(SORT _ids)
string(REPLACE ";" " " _ids "${_ids}")
math(EXPR _kib "(${_bytes} + 1023) / 1024")

# The documentation is the program package's, which this package depends on in the same version.
file(MAKE_DIRECTORY ${_root}/usr/share/doc)
file(CREATE_LINK ${_package} ${_root}/usr/share/doc/${_package}-dbgsym SYMBOLIC)
file(MAKE_DIRECTORY ${_root}/DEBIAN)
file(WRITE ${_root}/DEBIAN/control
"Package: ${_package}-dbgsym
Source: ${_package}
Version: ${_version}
Auto-Built-Package: debug-symbols
Architecture: ${_arch}
Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Installed-Size: ${_kib}
Depends: ${_package} (= ${_version})
Section: debug
Priority: optional
Description: debug symbols for ${_package}
Build-Ids: ${_ids}
")
file(WRITE ${_root}/DEBIAN/md5sums "${_md5sums}")
file(GLOB_RECURSE _all LIST_DIRECTORIES true ${_root}/*)
foreach(_path IN LISTS _all)
  if(IS_SYMLINK ${_path})
    continue()
  elseif(IS_DIRECTORY ${_path})
    file(CHMOD ${_path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${_path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()

set(_output ${CPACK_PACKAGE_DIRECTORY}/${_package}-dbgsym_${_version}_${_arch}.ddeb)
execute_process(COMMAND ${_dpkg_deb} --root-owner-group -Zxz --build ${_root} ${_output}
                RESULT_VARIABLE _result OUTPUT_QUIET)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not write ${_output}")
endif()
message(STATUS "Package: ${_output} generated.")
