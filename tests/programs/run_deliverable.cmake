# Runs one deliverable and checks that it exits 0 and prints exactly its report.
#   cmake -DPROGRAM=<path> -DREPORT=<regex> [-DARGS=<a;b>] -P run_deliverable.cmake
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" 0 "${REPORT}" "^$")
message(STATUS "${out}")
