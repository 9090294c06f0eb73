# Runs a program whose standard output cannot take what it writes: it must
# end with status 1 and one line on standard error naming the write error,
# never 0 as if its report had been written.
#   cmake -DPROGRAM=<path> -DOUTPUT=full|closed -DERROR=<strerror text> -P run_with_unwritable_output.cmake
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
if(OUTPUT STREQUAL "full")
  set(redirect ">/dev/full")
else()
  set(redirect ">&-")
endif()
execute_process(COMMAND sh -c "exec \"$0\" ${redirect}" ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" 1 "^$" "^gfx13: write error: ${ERROR}\n$")
