# cmake -DFILE=<path> -DLEAST=<bytes> -P file_at_least.cmake: fails unless the
# file exists and holds at least that many bytes.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE}: no such file")
endif()
file(SIZE "${FILE}" size)
if(size LESS LEAST)
  message(FATAL_ERROR "${FILE}: ${size} bytes, fewer than ${LEAST}")
endif()
message(STATUS "${FILE}: ${size} bytes")
