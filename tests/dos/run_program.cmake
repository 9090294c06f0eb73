# Runs one DOS program in DOSBox (headless, bounded) and checks what it printed
# (CR LF line ends read as LF) and its exit status.
#   cmake -DRUNNER=<run-in-dosbox> -DPROGRAM=<FILE.COM> [-DCYCLES=<n>] [-DMEMSIZE=<MB>]
#         [-DARGS=<a;b>] [-DEXPECT=<text> | -DREPORT=<regex>] [-DSTATUS=<n>]
#         [-DSAVE=<file>] [-DCOLLECT=<NAME=PATH>] -P run_program.cmake
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
set(options --headless --timeout 240)
if(CYCLES)
  list(APPEND options --cycles "fixed ${CYCLES}")
endif()
if(MEMSIZE)
  list(APPEND options --memsize ${MEMSIZE})
endif()
if(COLLECT)
  list(APPEND options --collect ${COLLECT})
endif()
execute_process(COMMAND ${RUNNER} ${options} ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" text "${out}")
message(STATUS "${PROGRAM} ${ARGS}: exit status ${status}\n${text}")
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${err}")
endif()
if(DEFINED EXPECT AND NOT text STREQUAL EXPECT)
  message(FATAL_ERROR "printed:\n${text}\nexpected:\n${EXPECT}")
endif()
if(DEFINED REPORT AND NOT text MATCHES "${REPORT}")
  message(FATAL_ERROR "the report does not have its target's form:\n${text}")
endif()
if(SAVE)
  file(WRITE ${SAVE} "${text}")
endif()
