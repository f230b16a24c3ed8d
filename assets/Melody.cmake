# The background melody ZaV_01.mp3: synthesised from its score by our tool, encoded with lame.
find_program(LAME_EXECUTABLE lame REQUIRED)
add_subdirectory(melody)

set(_score ${CMAKE_CURRENT_SOURCE_DIR}/melody/ZaV_01.score)
set(_wav ${CMAKE_CURRENT_BINARY_DIR}/ZaV_01.wav)
# The rendered sound before encoding: the tests compare the decoded length with it.
set(TIRAVEL_MELODY_WAV ${_wav} CACHE INTERNAL "the melody as rendered, before encoding")
set(_mp3 ${TIRAVEL_ASSET_DIR}/ZaV_01.mp3)
add_custom_command(OUTPUT ${_wav}
  COMMAND tiravel-melody ${_score} ${_wav}
  DEPENDS ${_score} tiravel-melody
  COMMENT "Synthesising the melody" VERBATIM)
add_custom_command(OUTPUT ${_mp3}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIRAVEL_ASSET_DIR}
  COMMAND ${LAME_EXECUTABLE} --quiet -V 4 ${_wav} ${_mp3}
  DEPENDS ${_wav}
  COMMENT "Encoding ZaV_01.mp3" VERBATIM)
add_custom_target(tiravel_melody DEPENDS ${_mp3})
add_dependencies(tiravel_assets tiravel_melody)
