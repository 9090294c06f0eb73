# The release's zip as a DOS user gets it: unpacked, every program in it run
# in DOSBox from the folder GFX13 (run-in-dosbox), each with a short run's
# arguments, must end with status 0 and print its line; the folder must hold
# READ.ME and LICENSE with DOS line ends, and nothing DOS cannot name.
#   cmake -DZIP=<gfx13-<version>-dos.zip> -DRUNNER=<run-in-dosbox> -DWORK=<dir> -P release_zip_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${WORK})
set(folder ${WORK}/GFX13)
foreach(text READ.ME LICENSE)
  # As bytes, one in each space-separated pair of digits (a text read drops CRs).
  file(READ ${folder}/${text} content HEX)
  string(REGEX REPLACE "(..)" " \\1" bytes "${content}")
  string(REPLACE " 0d 0a" "" without_line_ends "${bytes}")
  if(NOT bytes MATCHES " 0d 0a$" OR without_line_ends MATCHES " 0[ad]")
    message(FATAL_ERROR "${text} is not in DOS line ends")
  endif()
endforeach()
file(GLOB names RELATIVE ${folder} ${folder}/*)
set(c "[A-Z0-9_!#$%&'(){}@^`~-]")
foreach(name IN LISTS names)
  if(NOT name MATCHES "^${c}${c}?${c}?${c}?${c}?${c}?${c}?${c}?(\\.${c}${c}?${c}?)?$")
    message(FATAL_ERROR "'${name}' in the zip is not a DOS name (8.3, upper case)")
  endif()
endforeach()

# program|arguments|what its output ends with (a regular expression)
set(runs
  "FPSPM32.COM||[0-9.]+ FPS\n$"
  "FPSL86.COM||[0-9.]+ FPS\n$"
  "FPSL286.COM||[0-9.]+ FPS\n$"
  "FPSS86.COM||[0-9.]+ FPS\n$"
  "FPSS286.COM||[0-9.]+ FPS\n$"
  "FPSINT.COM||closest to [0-9]+ FPS\n"
  "MEML86.COM||[0-9]+ pages of 64 Kilobyte Segments\n$"
  "MEML286.COM||[0-9]+ pages of 64 Kilobyte Segments\n$"
  "MEMS86.COM||[0-9]+ pages of 64 Kilobyte Segments\n$"
  "MEMS286.COM||[0-9]+ pages of 64 Kilobyte Segments\n$"
  "MEMINT.COM||[0-9]+ pages of 64 Kilobyte Segments\n$"
  "GALLERY.COM|0|^gallery: every drawing call"
  "PALCYCLE.COM|0|^palette_cycle: 0 palette steps\n$"
  "PLASMA.COM|--frames,10|^plasma: 10 frames"
  "SPRITES.COM|--frames,10|^sprites: 10 frames\n$"
  "VIEWER.COM|SPRITES.PCX,--frames,2|viewer: the screen written to VIEWSHOT.PCX\n$"
  "INVADERS.COM|--frames,10|^invaders: score 0, wave 1, 10 frames\n$")
set(checked "")
foreach(run IN LISTS runs)
  string(REPLACE "|" ";" run "${run}")
  list(GET run 0 program)
  list(GET run 1 arguments)
  list(GET run 2 expected)
  string(REPLACE "," ";" arguments "${arguments}")
  execute_process(COMMAND ${RUNNER} --headless --timeout 120 --file ${folder}/SPRITES.PCX ${folder}/${program} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "${program} ${arguments} from the zip (status ${status}):\n${output}\n${errors}")
  endif()
  list(APPEND checked ${program})
endforeach()
# PAINT.COM waits for the mouse or a key, which DOSBox takes from no script: not run here.
list(APPEND checked PAINT.COM READ.ME LICENSE SPRITES.PCX)
foreach(name IN LISTS names)
  if(NOT name IN_LIST checked)
    message(FATAL_ERROR "${name} is in the zip but not checked here: add it to the table")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
