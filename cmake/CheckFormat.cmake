# Fails when a C++ source of ours does not follow .clang-format.
# Run as: cmake -DSOURCE_DIR=<project> -DCLANG_FORMAT=<program> -P CheckFormat.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format was not found (scripts/setup.sh installs it)")
endif()
set(_globs)
foreach(_folder src tests bench fuzz assets/painter assets/melody assets/tools)
  list(APPEND _globs "${SOURCE_DIR}/${_folder}/*.cpp" "${SOURCE_DIR}/${_folder}/*.h" "${SOURCE_DIR}/${_folder}/*.c")
endforeach()
file(GLOB_RECURSE _sources ${_globs})
list(FILTER _sources EXCLUDE REGEX "/fuzz/corpus/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${_sources}
                RESULT_VARIABLE _result ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
  message("${_errors}")
  message(FATAL_ERROR "sources that do not follow .clang-format (fix with: clang-format -i <file>)")
endif()
list(LENGTH _sources _count)
message(STATUS "${_count} sources follow .clang-format")
