# Compresses a file with gzip -9n: the most compression, and neither the file's name nor its time
# in the header, so that the same input always gives the same bytes.
# Run as: cmake -DINPUT=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
find_program(GZIP_EXECUTABLE gzip REQUIRED)
execute_process(COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${INPUT}
                OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
