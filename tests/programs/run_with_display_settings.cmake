# Runs a deliverable with display settings and checks that its report and exit
# status are as without them, and what it says on standard error.
#   cmake -DPROGRAM=<path> -DREPORT=<regex> -DSETTINGS=<VAR=value|...> -DSTDERR=<regex>
#         [-DSHOT=<path that must hold a 320 x 200 PNG afterwards>] -P run_with_display_settings.cmake
# DISPLAY and WAYLAND_DISPLAY are taken away: no display server is there.
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
if(SHOT)
  file(REMOVE ${SHOT})
endif()
string(REPLACE "|" ";" SETTINGS "${SETTINGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${SETTINGS} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" 0 "${REPORT}" "${STDERR}")
if(SHOT)
  if(NOT EXISTS ${SHOT})
    message(FATAL_ERROR "no screenshot at ${SHOT}")
  endif()
  file(READ ${SHOT} header LIMIT 24 HEX)
  # PNG signature, IHDR, width 320 (00000140), height 200 (000000c8)
  if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000140000000c8$")
    message(FATAL_ERROR "${SHOT} is not a 320 x 200 PNG: ${header}")
  endif()
  file(REMOVE ${SHOT})
endif()
message(STATUS "${out}${err}")
