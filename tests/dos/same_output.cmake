# A probe's host build and its DOS program in DOSBox print the same lines.
#   cmake -DRUNNER=<run-in-dosbox> -DHOST_PROBE=<host program> -DDOS_PROBE=<FILE.COM> -P same_output.cmake
execute_process(COMMAND ${HOST_PROBE} RESULT_VARIABLE host_status OUTPUT_VARIABLE host_out)
execute_process(COMMAND ${RUNNER} --headless --timeout 120 ${DOS_PROBE}
  RESULT_VARIABLE dos_status OUTPUT_VARIABLE dos_out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" dos_out "${dos_out}")
message(STATUS "host (exit status ${host_status}):\n${host_out}DOS (exit status ${dos_status}):\n${dos_out}")
if(NOT host_status EQUAL 0 OR NOT dos_status EQUAL 0)
  message(FATAL_ERROR "exit status ${host_status} on the host, ${dos_status} on DOS\n${err}")
endif()
if(NOT host_out STREQUAL dos_out OR host_out STREQUAL "")
  message(FATAL_ERROR "the host printed:\n${host_out}\nDOS printed:\n${dos_out}")
endif()
