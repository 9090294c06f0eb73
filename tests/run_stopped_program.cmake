# Runs a program that must be stopped: checks its exit status, that standard
# error matches STDERR and that standard output matches STDOUT.
#   cmake -DPROGRAM=<path> -DSTATUS=<n> -DSTDERR=<regex> -DSTDOUT=<regex> -P run_stopped_program.cmake
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "${PROGRAM} wrote to standard error:\n${err}\nexpected:\n${STDERR}")
endif()
if(NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "${PROGRAM} printed:\n${out}\nexpected:\n${STDOUT}")
endif()
