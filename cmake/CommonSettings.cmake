# Settings every target of ours shares: warnings, strict text conversions, sanitizers.
add_library(tiravel_common INTERFACE)
target_compile_options(tiravel_common INTERFACE -Wall -Wextra -Wpedantic)
# CI builds our code with warnings as errors; a user's build must not fail on a warning that a
# newer compiler brings.
if(TIRAVEL_WERROR)
  target_compile_options(tiravel_common INTERFACE -Werror)
endif()
if(TIRAVEL_SANITIZE)
  target_compile_options(tiravel_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tiravel_common INTERFACE -fsanitize=address,undefined)
endif()

# Qt code: no context-less connects, every text conversion explicit.
add_library(tiravel_qt INTERFACE)
target_link_libraries(tiravel_qt INTERFACE tiravel_common Qt6::Core)
target_compile_definitions(tiravel_qt INTERFACE
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS)

# The fuzz build instruments everything of ours that the fuzz targets run.
if(TIRAVEL_FUZZ)
  target_compile_options(tiravel_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(tiravel_common INTERFACE -fsanitize=address,undefined)
endif()

# One folder of src/ as libraries: its Qt-free files in tiravel_<folder>_core, which builds and
# tests without Qt or a display (a folder without such files has an empty one), the rest in
# tiravel_<folder> (Qt, with moc). Each links only
# what it names in CORE_LINKS / LINKS, which must be folders below it (see the README's layers;
# the include check test keeps the sources to the same order).
function(tiravel_folder folder)
  cmake_parse_arguments(ARG "" "" "CORE;UI;CORE_LINKS;LINKS" ${ARGN})
  set(_core tiravel_${folder}_core)
  if(ARG_CORE)
    add_library(${_core} STATIC ${ARG_CORE})
    target_link_libraries(${_core} PUBLIC tiravel_common ${ARG_CORE_LINKS})
    target_include_directories(${_core} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${_core} INTERFACE)
    target_link_libraries(${_core} INTERFACE tiravel_common ${ARG_CORE_LINKS})
    target_include_directories(${_core} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
  if(ARG_UI)
    add_library(tiravel_${folder} STATIC ${ARG_UI})
    set_target_properties(tiravel_${folder} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(tiravel_${folder} PUBLIC ${_core} tiravel_qt ${ARG_LINKS})
  endif()
endfunction()
