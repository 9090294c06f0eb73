# A DOS benchmark's counts against their bounds. The program runs in DOSBox at
# fixed cycles, where every count of instructions is exact, so a count above
# its bound is a slower build, not a busier machine. The test fails if a count
# crosses its bound or is missing from the report.
#   cmake -DRUNNER=<run-in-dosbox> -DPROGRAM=<file> -DCYCLES=<n> -DREPORT=<file>
#         "-DGOALS=<figure><=<bound>;<figure>>=<bound>;..."
#         ["-DFILES=<file>;..."] ["-DARGUMENTS=<argument>;..."] -P count_goals.cmake
# FILES go on the DOS drive beside the program; ARGUMENTS are its command line.
# A figure is named as the report prints it: a routine's line
# (" draw_line, 67660 writes a run: ..., 5.3 instructions per pixel") by the
# routine, or that of a visited-pixel count by "<routine>, per visited pixel";
# a figure line of its own ("  instructions per pixel, library: 5.3") by
# "<routine>: <label>" under a routine's heading, and by its label alone
# before the first.
foreach(setting RUNNER PROGRAM CYCLES REPORT GOALS)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "count_goals.cmake needs -D${setting}")
  endif()
endforeach()

set(file_options)
foreach(file IN LISTS FILES)
  list(APPEND file_options --file ${file})
endforeach()
execute_process(COMMAND ${RUNNER} --headless --cycles "fixed ${CYCLES}" --timeout 600 --output ${REPORT}
                        ${file_options} ${PROGRAM} ${ARGUMENTS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status} in DOSBox")
endif()
file(STRINGS ${REPORT} lines)

# A decimal as an integer of millionths, so that CMake's integer math can
# compare it.
function(millionths decimal out)
  if(NOT decimal MATCHES "^([0-9]+)(\\.([0-9]*))?$")
    message(FATAL_ERROR "not a count: '${decimal}'")
  endif()
  set(whole ${CMAKE_MATCH_1})
  string(SUBSTRING "${CMAKE_MATCH_3}000000" 0 6 fraction)
  string(REGEX REPLACE "^0+([0-9])" "\\1" fraction "${fraction}")
  math(EXPR value "${whole} * 1000000 + ${fraction}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

set(section "")
set(figures)
foreach(line IN LISTS lines)
  if(line MATCHES "^ ([a-z_0-9]+), [0-9]+ writes a run: .*, ([0-9.]+) instructions per pixel$")
    set(section ${CMAKE_MATCH_1})
    set(figure_${section} ${CMAKE_MATCH_2})
    list(APPEND figures ${section})
  elseif(line MATCHES "^ ([a-z_0-9]+), [0-9]+ pixels visited a run: ([0-9.]+) instructions per visited pixel$")
    set(key "${CMAKE_MATCH_1}, per visited pixel")
    set("figure_${key}" ${CMAKE_MATCH_2})
    list(APPEND figures "${key}")
  elseif(line MATCHES "^ ([a-z_0-9]+), [0-9]+ writes a run")
    set(section ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^:]+): ([0-9]+(\\.[0-9]+)?)$")
    if(section STREQUAL "")
      set(key "${CMAKE_MATCH_1}")
    else()
      set(key "${section}: ${CMAKE_MATCH_1}")
    endif()
    set("figure_${key}" ${CMAKE_MATCH_2})
    list(APPEND figures "${key}")
  endif()
endforeach()

set(failures "")
foreach(goal IN LISTS GOALS)
  if(NOT goal MATCHES "^(.+)(<=|>=)([0-9.]+)$")
    message(FATAL_ERROR "a goal is <figure><=<bound> or <figure>>=<bound>, not '${goal}'")
  endif()
  set(key "${CMAKE_MATCH_1}")
  set(relation "${CMAKE_MATCH_2}")
  set(bound "${CMAKE_MATCH_3}")
  if(NOT DEFINED "figure_${key}")
    string(APPEND failures "  ${key}: not in the report\n")
    continue()
  endif()
  set(value "${figure_${key}}")
  millionths(${value} value_m)
  millionths(${bound} bound_m)
  if(relation STREQUAL "<=" AND value_m GREATER bound_m)
    string(APPEND failures "  ${key}: ${value}, above its bound ${bound}\n")
  elseif(relation STREQUAL ">=" AND value_m LESS bound_m)
    string(APPEND failures "  ${key}: ${value}, below its bound ${bound}\n")
  else()
    message(STATUS "${key}: ${value} (bound ${relation} ${bound})")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  file(READ ${REPORT} text)
  message(FATAL_ERROR "counts outside their bounds:\n${failures}the report:\n${text}")
endif()
