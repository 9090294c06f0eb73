# Runs a client that a fault stops (tests/programs/ending/fault_keeps_work.cpp) with a
# screenshot asked for and no window: its status and message are the fault's,
# and what it had done is kept (the log line its buffered stream held, the
# console's line, the screenshot of the frame as it stood).
#   cmake -DPROGRAM=<path> -DWORK=<folder> -P run_faulting_program.cmake
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=GFX13_KEYS
                        GFX13_SCREENSHOT=${WORK}/shot.png ${PROGRAM} ${WORK}/log.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" 3 "^drawn\n$"
                     "^emulated PC: the program waits for a key and none can come[^\n]*\n$")
if(NOT EXISTS ${WORK}/log.txt)
  message(FATAL_ERROR "no log file")
endif()
file(READ ${WORK}/log.txt log)
if(NOT log STREQUAL "written before the fault\n")
  message(FATAL_ERROR "the log holds \"${log}\", not the line written before the fault")
endif()
if(NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "no screenshot of the frame at the fault")
endif()
file(READ ${WORK}/shot.png header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000140000000c8$")
  message(FATAL_ERROR "${WORK}/shot.png is not a 320 x 200 PNG: ${header}")
endif()
