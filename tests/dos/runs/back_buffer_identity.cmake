# The back buffer probe on the host build and as a DOS program in DOSBox; the
# checker holds both files against the picture, the texts in each file's own
# font, and each other.
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROBE=<host program> -DDOS_PROBE=<FILE.COM> -DCHECK=<checker>
#         -DWORK=<dir> -P back_buffer_identity.cmake
include(${CMAKE_CURRENT_LIST_DIR}/probe_pair.cmake)
run_probe_pair(PROBE.BIN)
execute_process(COMMAND ${CHECK} ${WORK}/host.bin ${WORK}/dos.bin RESULT_VARIABLE differ OUTPUT_VARIABLE why)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${why}")
endif()
file(REMOVE_RECURSE ${WORK})
