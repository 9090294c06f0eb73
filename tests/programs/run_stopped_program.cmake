# Runs a program that must be stopped: checks its exit status, that standard
# error matches STDERR and that standard output matches STDOUT.
#   cmake -DPROGRAM=<path> -DSTATUS=<n> -DSTDERR=<regex> -DSTDOUT=<regex> -P run_stopped_program.cmake
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" "${STATUS}" "${STDOUT}" "${STDERR}")
