# A probe, run on the host build and as a DOS program in DOSBox, writes the
# frame and the DAC; the two files must be the same 64768 bytes. Without ARGS
# the probe takes the file's name; with ARGS it takes those and writes
# FRAME.BIN where it runs.
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROBE=<host program> -DDOS_PROBE=<FILE.COM> -DWORK=<dir>
#         [-DARGS=<a;b>] -P frame_identity.cmake
include(${CMAKE_CURRENT_LIST_DIR}/probe_pair.cmake)
if(DEFINED ARGS)
  run_probe_pair(FRAME.BIN ARGS ${ARGS})
else()
  run_probe_pair(FRAME.BIN)
endif()
foreach(side host dos)
  if(NOT EXISTS ${WORK}/${side}.bin)
    message(FATAL_ERROR "the ${side} probe wrote no file")
  endif()
  file(SIZE ${WORK}/${side}.bin size)
  if(NOT size EQUAL 64768)
    message(FATAL_ERROR "the ${side} probe wrote ${size} bytes, not 64000 of frame and 768 of DAC")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/host.bin ${WORK}/dos.bin RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND cmp -l ${WORK}/host.bin ${WORK}/dos.bin OUTPUT_VARIABLE bytes ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+\n" lines "${bytes}")
  list(LENGTH lines count)
  list(SUBLIST lines 0 10 first)
  string(JOIN "" first ${first})
  message(FATAL_ERROR "${count} bytes differ between the host and the DOS build (offset, host, DOS in octal; frame below 64001, DAC above):\n${first}")
endif()
file(REMOVE_RECURSE ${WORK})
