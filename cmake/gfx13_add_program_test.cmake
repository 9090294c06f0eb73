# gfx13_add_program_test(NAME <test> PROGRAM <executable> [ARGS <argument>...] [KEYS <key>...] [FRAMES <n>]
#                        [EXPECT_OUTPUT <file or regex>] [EXPECT_SCREENSHOT <png>] [DOS]
#                        [TIMEOUT <seconds>] [LABELS <label>...])
#
# A CTest test <test> that runs a program made with gfx13_dos_program() and
# checks how it ended. On the host the program runs headless over the
# emulated PC under the steady clock (GFX13_CLOCK=steady), with KEYS as its
# scripted keys (GFX13_KEYS, in its notation: `Esc`, `@70 Right:down`, ...),
# so that a run is the same frame for frame every time. FRAMES <n> gives the
# program `--frames <n>` after ARGS (the examples' convention for a run of n
# frames). In a DOS build, with DOS, the same test runs the DOS program in
# DOSBox (tools/run-in-dosbox, headless) with ARGS, KEYS typed into DOSBox's
# window (run-in-dosbox --keys: Xvfb and xdotool; an @N waits that many
# seventieths of a second, so a DOS run with timed keys follows wall time, not
# frames); the final frame is checked on the host only. Without DOS a DOS
# build adds no test.
#
# The test passes when the program exits with status 0 and
#  - EXPECT_OUTPUT: names a file (relative to the calling directory) whose
#    text the standard output must equal, or else is a regular expression the
#    standard output must match (DOS's CR LF read as LF either way);
#  - EXPECT_SCREENSHOT: names a PNG (relative to the calling directory) that
#    the run's last mode 13h picture (GFX13_SCREENSHOT) must equal; the
#    picture of a run that differs is kept as <test>.png in the test's folder
#    (<build>/gfx13_program_tests/<test>/), to look at or to take as the new
#    expectation.
# Each run starts in an empty folder of its own holding the program's data
# files (gfx13_dos_program FILES), as drive C:; on the host a copy of the
# program runs there, with the display module beside it, so that an
# installed gfx13's program finds the installed module.
function(gfx13_add_program_test)
  # Found from here: a client calls this from its own directories.
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gfx13_program_test.cmake)
  set(run_in_dosbox ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/run-in-dosbox)
  cmake_parse_arguments(PARSE_ARGV 0 arg "DOS" "NAME;PROGRAM;FRAMES;EXPECT_OUTPUT;EXPECT_SCREENSHOT;TIMEOUT"
                        "ARGS;KEYS;LABELS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "gfx13_add_program_test: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_NAME OR NOT arg_PROGRAM)
    message(FATAL_ERROR "gfx13_add_program_test: NAME and PROGRAM are required")
  endif()
  if(NOT TARGET ${arg_PROGRAM})
    message(FATAL_ERROR "gfx13_add_program_test(${arg_NAME}): no executable ${arg_PROGRAM}")
  endif()
  if(NOT arg_EXPECT_OUTPUT AND NOT arg_EXPECT_SCREENSHOT)
    message(FATAL_ERROR "gfx13_add_program_test(${arg_NAME}): say what to expect, EXPECT_OUTPUT or EXPECT_SCREENSHOT")
  endif()
  if(DEFINED arg_FRAMES)
    if(NOT arg_FRAMES MATCHES "^[0-9]+$")
      message(FATAL_ERROR "gfx13_add_program_test(${arg_NAME}): FRAMES '${arg_FRAMES}' is not a number of frames")
    endif()
    list(APPEND arg_ARGS --frames ${arg_FRAMES})
  endif()
  set(on_dos OFF)
  if(GFX13_PLATFORM STREQUAL "dos")
    if(NOT arg_DOS)
      return()
    endif()
    set(on_dos ON)
  endif()

  string(MAKE_C_IDENTIFIER "${arg_NAME}" folder_name)
  set(folder ${CMAKE_BINARY_DIR}/gfx13_program_tests/${folder_name})
  set(expectation ${CMAKE_CURRENT_BINARY_DIR}/gfx13_program_tests/${folder_name}.expected)
  set(options -DNAME=${arg_NAME} -DWORK=${folder})
  if(arg_EXPECT_OUTPUT)
    # Written to a file, so that a regular expression reaches the test as it
    # was given, semicolons and all.
    get_filename_component(output_file ${arg_EXPECT_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(EXISTS ${output_file} AND NOT IS_DIRECTORY ${output_file})
      list(APPEND options -DEXPECTED_OUTPUT_FILE=${output_file})
    else()
      file(WRITE ${expectation} "${arg_EXPECT_OUTPUT}")
      list(APPEND options -DEXPECTED_OUTPUT_REGEX_FILE=${expectation})
    endif()
  endif()
  if(arg_EXPECT_SCREENSHOT AND NOT on_dos)
    get_filename_component(screenshot ${arg_EXPECT_SCREENSHOT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND options -DEXPECTED_SCREENSHOT=${screenshot})
  endif()
  set(files "$<GENEX_EVAL:$<TARGET_PROPERTY:${arg_PROGRAM},GFX13_DOS_FILES>>")
  list(APPEND options "-DFILES=$<JOIN:${files},|>")
  if(on_dos)
    set(timeout 120)
    list(APPEND options -DRUNNER=${run_in_dosbox}
         "-DPROGRAM=$<GENEX_EVAL:$<TARGET_PROPERTY:${arg_PROGRAM},GFX13_DOS_PROGRAM>>")
  else()
    set(timeout 60)
    list(APPEND options "-DPROGRAM=$<TARGET_FILE:${arg_PROGRAM}>")
    # The display module (for the picture) goes beside the program's copy:
    # this build's, or an installed gfx13's.
    if(TARGET gfx13::display_module)
      list(APPEND options "-DDISPLAY_MODULE=$<TARGET_FILE:gfx13::display_module>")
    elseif(TARGET gfx13_display_module)
      list(APPEND options "-DDISPLAY_MODULE=$<TARGET_FILE:gfx13_display_module>")
    endif()
  endif()
  list(JOIN arg_KEYS " " keys)
  list(APPEND options "-DKEYS=${keys}")
  if(arg_TIMEOUT)
    set(timeout ${arg_TIMEOUT})
  endif()
  # DOSBox is stopped a little before CTest would stop the test, so that the
  # test says what happened.
  set(run_timeout ${timeout})
  if(timeout GREATER 10)
    math(EXPR run_timeout "${timeout} - 5")
  endif()
  add_test(NAME ${arg_NAME}
    COMMAND ${CMAKE_COMMAND} ${options} -DRUN_TIMEOUT=${run_timeout} -P ${script} -- ${arg_ARGS})
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${timeout})
  if(arg_LABELS)
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
  endif()
  if(on_dos AND arg_KEYS)
    # Typed into a window: one at a time, so that no other run takes the focus.
    set_tests_properties(${arg_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
