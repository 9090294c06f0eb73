# Runs one deliverable and checks that it exits 0 and prints exactly its report.
#   cmake -DPROGRAM=<path> -DREPORT=<regex> [-DARGS=<a;b>] -P run_deliverable.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}\n${out}${err}")
endif()
if(NOT out MATCHES "${REPORT}")
  message(FATAL_ERROR "${PROGRAM} printed an unexpected report:\n${out}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} wrote to standard error:\n${err}")
endif()
message(STATUS "${out}")
