# Runs a program twice under the steady clock with the same keys, and checks
# that both runs report what they should and leave byte-identical screenshots
# and sound (a WAV file with sound in it).
#   cmake -DPROGRAM=<path;args> -DKEYS=<GFX13_KEYS> -DREPORT=<regex> -DOUT=<folder> -P run_twice_alike.cmake
include(${CMAKE_CURRENT_LIST_DIR}/program_ending.cmake)
file(MAKE_DIRECTORY ${OUT})
foreach(run 1 2)
  file(REMOVE ${OUT}/shot${run}.png ${OUT}/sound${run}.wav)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=GFX13_DISPLAY
                          GFX13_CLOCK=steady "GFX13_KEYS=${KEYS}" GFX13_SCREENSHOT=${OUT}/shot${run}.png
                          GFX13_AUDIO=${OUT}/sound${run}.wav ${PROGRAM}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  check_program_ending("${PROGRAM}" "${status}" "${out}" "${err}" 0 "${REPORT}" "^$")
  foreach(file shot${run}.png sound${run}.wav)
    if(NOT EXISTS ${OUT}/${file})
      message(FATAL_ERROR "run ${run} left no ${file}")
    endif()
  endforeach()
endforeach()
foreach(pair "shot1.png;shot2.png" "sound1.wav;sound2.wav")
  list(GET pair 0 first)
  list(GET pair 1 second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${first} ${OUT}/${second} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${first} and ${second} differ: the runs were not alike")
  endif()
endforeach()
# Some sound: a byte of the samples past the header that is not silence.
file(READ ${OUT}/sound1.wav samples OFFSET 44 HEX)
string(REGEX REPLACE "0" "" loud "${samples}")
if(loud STREQUAL "")
  message(FATAL_ERROR "sound1.wav is silent")
endif()
message(STATUS "${out}")
