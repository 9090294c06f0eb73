# The shapes the DOS tests come in, written once: a test program built as a DOS
# program, one program run in DOSBox and checked (runs/run_program.cmake), and
# several run one after the other in one session (runs/dpmi_session.cmake).
# Each test is added through gfx13_dos_test, so it is named dos.<name> and
# carries the label `dos`.

# gfx13_dos_test_program(<target> <key> <DOS name> <source>... [TWIN]
#                        [INCLUDES <dir>...] [STARTUP <library>] [DESTINATION <dir>]
#                        [FILES <data file>...])
# <target> from <source>... linked with gfx13::<key>, as the DOS program
# <DOS name>; sets `program` in the caller to its file. TWIN: its host build
# comes from host_frame_probes, which is then built first.
function(gfx13_dos_test_program target key dos_name)
  cmake_parse_arguments(PARSE_ARGV 3 arg "TWIN" "STARTUP;DESTINATION" "INCLUDES;FILES")
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  if(arg_INCLUDES)
    target_include_directories(${target} PRIVATE ${arg_INCLUDES})
  endif()
  target_link_libraries(${target} PRIVATE gfx13::${key})
  set(placement)
  if(arg_STARTUP)
    list(APPEND placement STARTUP ${arg_STARTUP})
  endif()
  if(arg_DESTINATION)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_DESTINATION})
    list(APPEND placement DESTINATION ${arg_DESTINATION})
  endif()
  if(arg_FILES)
    list(APPEND placement FILES ${arg_FILES})
  endif()
  gfx13_dos_program(${target} NAME ${dos_name} ${placement})
  if(arg_TWIN)
    add_dependencies(${target} host_frame_probes)
  endif()
  get_target_property(file ${target} GFX13_DOS_PROGRAM)
  set(program ${file} PARENT_SCOPE)
endfunction()

# gfx13_dos_run_test(<name> <program> <-Dsetting>...)
# Runs <program> alone in DOSBox; the settings are runs/run_program.cmake's (EXPECT,
# REPORT, STATUS, ARGS, ...). A setting that holds a list ("-DARGS=one;two")
# stays one argument.
function(gfx13_dos_run_test name program)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "")
  gfx13_dos_test(${name} ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program} ${arg_UNPARSED_ARGUMENTS}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/run_program.cmake)
endfunction()

# gfx13_dos_session_test(<name> FILES <file>... [<-Dsetting>...]
#   STEP <command line> STATUS <n> [OUTPUT <regex> | EXPECTED <file>] [SAME_GROUPS] [SAME_AS <step>]
#   STEP ...)
# The files copied to C:\ and the steps run in that order in one DOSBox
# session; steps count from 1 in the order given. The settings are
# runs/dpmi_session.cmake's (CYCLES, MEMSIZE, TIMEOUT, XMS, SOUND_BLASTER_IRQ).
function(gfx13_dos_session_test name)
  set(files)
  set(settings)
  set(steps)
  set(step 0)
  set(collecting)
  list(LENGTH ARGN count)
  set(i 0)
  while(i LESS count)
    list(GET ARGN ${i} word)
    math(EXPR i "${i} + 1")
    if(word STREQUAL "FILES")
      set(collecting files)
    elseif(word MATCHES "^(STEP|STATUS|OUTPUT|EXPECTED|SAME_AS)$")
      if(NOT i LESS count)
        message(FATAL_ERROR "gfx13_dos_session_test(${name}): ${word} without a value")
      endif()
      list(GET ARGN ${i} value)
      math(EXPR i "${i} + 1")
      if(word STREQUAL "STEP")
        math(EXPR step "${step} + 1")
      elseif(step EQUAL 0)
        message(FATAL_ERROR "gfx13_dos_session_test(${name}): ${word} before the first STEP")
      endif()
      list(APPEND steps "-D${word}${step}=${value}")
      set(collecting)
    elseif(word STREQUAL "SAME_GROUPS")
      list(APPEND steps -DSAME_GROUPS${step}=1)
    elseif(word MATCHES "^-D")
      list(APPEND settings "${word}")
    elseif(collecting STREQUAL "files")
      list(APPEND files "${word}")
    else()
      message(FATAL_ERROR "gfx13_dos_session_test(${name}): unexpected \"${word}\"")
    endif()
  endwhile()
  if(step EQUAL 0 OR NOT files)
    message(FATAL_ERROR "gfx13_dos_session_test(${name}): no FILES or no STEP")
  endif()
  gfx13_dos_test(${name} ${CMAKE_COMMAND} "-DFILES=${files}" -DSTEPS=${step} ${settings} ${steps}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/dpmi_session.cmake)
endfunction()
