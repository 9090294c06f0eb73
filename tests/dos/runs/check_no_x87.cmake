# Programs that hold no x87 instruction (the integer-only target's).
#   cmake -DOBJDUMP=<objdump> "-DFILES=<a;b>" -P check_no_x87.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../checks/offending_files.cmake)
function(x87_instructions file out)
  execute_process(COMMAND ${OBJDUMP} -d -M i8086,suffix ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT listing MATCHES "ret")
    message(FATAL_ERROR "${OBJDUMP} could not list ${file}")
  endif()
  # x87 instructions are the escape opcodes D8h-DFh (the wait-prefixed forms too).
  string(REGEX MATCHALL "\n[ ]*[0-9a-f]+:\t(9b )?d[89a-f] [^\n]*" x87 "${listing}")
  set(${out} "${x87}" PARENT_SCOPE)
endfunction()
fail_on_offending_files(x87_instructions "x87 instructions in an integer-only program" ${FILES})
