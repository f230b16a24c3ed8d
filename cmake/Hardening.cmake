# Debian's hardening for the optimised builds (Release, RelWithDebInfo, MinSizeRel) of every
# target, the program, its tools and its tests alike: the flags dpkg-buildflags gives with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all (fortified functions, the strong stack protector, format
# checks, full RELRO with immediate binding; GCC makes position-independent executables on its
# own), less its -g and -O, which the build type sets. Debian 12's dpkg-buildflags has not yet
# the stack clash and control-flow protection that later ones add: they are added here where the
# compiler knows them. The sanitizer and fuzz builds keep their own instrumentation only.
option(TIRAVEL_HARDENING "Build the optimised build types with Debian's hardening flags" ON)
set(TIRAVEL_HARDENING_FLAGS "" CACHE INTERNAL "compile flags added by the hardening")
if(NOT TIRAVEL_HARDENING OR TIRAVEL_SANITIZE OR TIRAVEL_FUZZ)
  return()
endif()

include(CheckCXXCompilerFlag)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${_kind}
                    OUTPUT_VARIABLE _value OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${_kind} failed")
    endif()
    separate_arguments(_debian_${_kind} UNIX_COMMAND "${_value}")
  endforeach()
else()
  # The same set as Debian 12's dpkg-buildflags on a system without it.
  set(_debian_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
  set(_debian_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(_debian_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

set(_compile)
foreach(_flag IN LISTS _debian_CPPFLAGS _debian_CXXFLAGS)
  # The build type chooses optimisation and debug information; the prefix map names the folder
  # dpkg-buildflags was run in, which is the build folder here, not the sources.
  if(NOT _flag MATCHES "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    list(APPEND _compile ${_flag})
  endif()
endforeach()
set(_link ${_debian_LDFLAGS})

foreach(_flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TIRAVEL_HAS${_flag}" _known)
  check_cxx_compiler_flag(${_flag} ${_known})
  if(${_known} AND NOT _flag IN_LIST _compile)
    list(APPEND _compile ${_flag})
  endif()
endforeach()
# Every object of ours carries the control-flow marks with -fcf-protection, but Debian 12's C
# start files (crt1.o, crti.o, crtn.o) are built without them, and the linker keeps a mark only
# when every input has it. The marks are set on the executable explicitly; the start files'
# code is plain calls and returns, and _init is entered by the dynamic loader, which enforces
# neither mark on Debian 12. packaging_hardening checks from the debug information that every
# unit of ours was compiled with the flag, so the mark stands for what the code does.
if("-fcf-protection" IN_LIST _compile)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,ibt,-z,shstk" TIRAVEL_HAS_CET_MARKS)
  if(TIRAVEL_HAS_CET_MARKS)
    list(APPEND _link -Wl,-z,ibt,-z,shstk)
  endif()
endif()

set(_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
foreach(_flag IN LISTS _compile)
  add_compile_options("$<${_optimised}:${_flag}>")
endforeach()
foreach(_flag IN LISTS _link)
  add_link_options("$<${_optimised}:${_flag}>")
endforeach()
set(TIRAVEL_HARDENING_FLAGS "${_compile}" CACHE INTERNAL "compile flags added by the hardening")
string(REPLACE ";" " " _shown "${_compile};${_link}")
message(STATUS "Hardening of the optimised builds: ${_shown}")
