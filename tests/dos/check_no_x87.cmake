# Programs that hold no x87 instruction (the integer-only target's).
#   cmake -DOBJDUMP=<objdump> "-DFILES=<a;b>" -P check_no_x87.cmake
set(offenders "")
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} -d -M i8086,suffix ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT listing MATCHES "ret")
    message(FATAL_ERROR "${OBJDUMP} could not list ${file}")
  endif()
  # x87 instructions are the escape opcodes D8h-DFh (the wait-prefixed forms too).
  string(REGEX MATCHALL "\n[ ]*[0-9a-f]+:\t(9b )?d[89a-f] [^\n]*" x87 "${listing}")
  if(x87)
    list(APPEND offenders "${file}:${x87}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "x87 instructions in an integer-only program:\n${text}")
endif()
