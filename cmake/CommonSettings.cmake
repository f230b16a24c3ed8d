# Settings every target of ours shares: warnings, strict text conversions, sanitizers.
add_library(tiravel_common INTERFACE)
target_compile_options(tiravel_common INTERFACE -Wall -Wextra -Wpedantic)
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
