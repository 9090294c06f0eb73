# tools/run-in-dosbox fails, with status 125 and a reason, when DOSBox itself
# does not carry the run to its end. Each row puts a stand-in `dosbox` first
# on the PATH that ends in one such way.
#   cmake -DRUNNER=<run-in-dosbox> -DWORK=<dir> -P run_in_dosbox_failures.cmake
include(${CMAKE_CURRENT_LIST_DIR}/case_checks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/GOOD.COM "ret")

# Each row: a name, the expected reason (a regular expression), the stand-in's
# shell command; separated by "@@".
set(rows
  "killed by a signal@@DOSBox died of signal 11@@kill -SEGV $$"
  "non-zero exit@@DOSBox failed \\(exit status 3\\)@@exit 3"
  "ended before the program@@did not run to its end@@exit 0"
)
set(failures "")
foreach(row IN LISTS rows)
  string(REPLACE "@@" ";" fields "${row}")
  list(POP_FRONT fields case reason command)
  file(REMOVE_RECURSE ${WORK}/bin)
  file(MAKE_DIRECTORY ${WORK}/bin)
  file(WRITE ${WORK}/bin/dosbox "#!/bin/sh\n${command}\n")
  file(CHMOD ${WORK}/bin/dosbox PERMISSIONS OWNER_READ OWNER_EXECUTE OWNER_WRITE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin:$ENV{PATH}"
      ${RUNNER} --headless --timeout 20 ${WORK}/GOOD.COM
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  expect_status(failures "${case}" "${status}" 125 "${err}")
  expect_match(failures "${case}" "reason" "${err}" "${reason}")
endforeach()

# With a window: no X display that can be opened fails at once (the stand-in
# ends as DOSBox does when SDL finds no display, status 0 and a line; the real
# DOSBox on a display number nothing serves), and so does no DISPLAY at all.
set(window_rows
  "window on no display@@could not open its window on :97: Exit to error: Can't init SDL@@echo \"Exit to error: Can't init SDL No available video device\"@@:97"
  "window without DISPLAY@@no X display for DOSBox's window \\(DISPLAY is not set\\)@@sleep 60@@none"
)
foreach(row IN LISTS window_rows)
  string(REPLACE "@@" ";" fields "${row}")
  list(POP_FRONT fields case reason command display)
  file(REMOVE_RECURSE ${WORK}/bin)
  file(MAKE_DIRECTORY ${WORK}/bin)
  file(WRITE ${WORK}/bin/dosbox "#!/bin/sh\n${command}\n")
  file(CHMOD ${WORK}/bin/dosbox PERMISSIONS OWNER_READ OWNER_EXECUTE OWNER_WRITE)
  if(NOT display STREQUAL "none")
    set(display_setting "DISPLAY=${display}")
  else()
    set(display_setting "--unset=DISPLAY")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin:$ENV{PATH}" --unset=SDL_VIDEODRIVER ${display_setting}
      ${RUNNER} --timeout 20 ${WORK}/GOOD.COM
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  expect_status(failures "${case}" "${status}" 125 "${err}")
  expect_match(failures "${case}" "reason" "${err}" "${reason}")
endforeach()
find_program(real_dosbox dosbox)
if(real_dosbox)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DISPLAY=:97 --unset=SDL_VIDEODRIVER ${RUNNER} --timeout 20 ${WORK}/GOOD.COM
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  expect_status(failures "real DOSBox on no display" "${status}" 125 "${err}")
  expect_match(failures "real DOSBox on no display" "reason" "${err}" "could not open its window on :97")
endif()
fail_on_failures("${failures}")
