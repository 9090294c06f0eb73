# The back buffer probe on the host build and as a DOS program in DOSBox; the
# checker holds both files against the picture, the texts in each file's own
# font, and each other.
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROBE=<host program> -DDOS_PROBE=<FILE.COM> -DCHECK=<checker>
#         -DWORK=<dir> -P back_buffer_identity.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${HOST_PROBE} ${WORK}/host.bin RESULT_VARIABLE host_status)
if(NOT host_status EQUAL 0)
  message(FATAL_ERROR "the host probe exited with ${host_status}")
endif()
execute_process(COMMAND ${RUNNER} --headless --timeout 120 --collect PROBE.BIN=${WORK}/dos.bin ${DOS_PROBE} PROBE.BIN
  RESULT_VARIABLE dos_status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT dos_status EQUAL 0)
  message(FATAL_ERROR "the DOS probe exited with ${dos_status}\n${out}${err}")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/host.bin ${WORK}/dos.bin RESULT_VARIABLE differ OUTPUT_VARIABLE why)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${why}")
endif()
file(REMOVE_RECURSE ${WORK})
