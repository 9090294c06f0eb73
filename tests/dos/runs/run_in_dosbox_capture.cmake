# tools/run-in-dosbox --capture: a program that sounds tones one after the
# other; the capture kept in the folder asked for must hold those tones
# (within 3 %: DOSBox mixes its capture in its own time, which slips by a
# percent or two when the host cannot keep up with the emulation), in that
# order, each lasting SECONDS_LOW to SECONDS_HIGH tenths of a second.
#   cmake -DRUNNER=<run-in-dosbox> -DPROGRAM=<program> [-DARGS=<argument>] -DTONES=<capture_tones.sh>
#         -DEXPECTED=<Hz;...> -DSECONDS_LOW=<tenths> -DSECONDS_HIGH=<tenths> -DWORK=<dir> -P run_in_dosbox_capture.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${RUNNER} --headless --cycles "fixed 20000" --timeout 60 --capture ${WORK}/capture ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "run-in-dosbox --capture failed (${status}): ${errors}")
endif()
file(GLOB captures ${WORK}/capture/*.wav)
list(LENGTH captures count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one capture in ${WORK}/capture, found ${count}")
endif()
execute_process(COMMAND ${TONES} ${captures} 0.2 OUTPUT_VARIABLE tones RESULT_VARIABLE status)
message("tones (Hz, seconds):\n${tones}")
string(REGEX MATCHALL "[^\n]+" runs "${tones}")
list(LENGTH runs found)
list(LENGTH EXPECTED wanted)
if(NOT status EQUAL 0 OR NOT found EQUAL wanted)
  message(FATAL_ERROR "expected ${wanted} tones in the capture")
endif()
math(EXPR last "${wanted} - 1")
foreach(i RANGE ${last})
  list(GET runs ${i} run)
  list(GET EXPECTED ${i} hz)
  string(REPLACE " " ";" run "${run}")
  list(GET run 0 pitch)
  list(GET run 1 seconds)
  math(EXPR low "${hz} * 97")
  math(EXPR high "${hz} * 103")
  string(REPLACE "." "" pitch_tenths "${pitch}")
  string(REPLACE "." "" seconds_tenths "${seconds}")
  # pitch × 100 against hz × 97 .. hz × 103, in tenths
  math(EXPR pitch_hundredfold "${pitch_tenths} * 10")
  if(pitch_hundredfold LESS low OR pitch_hundredfold GREATER high OR seconds_tenths LESS SECONDS_LOW OR
     seconds_tenths GREATER SECONDS_HIGH)
    message(FATAL_ERROR "tone ${i}: ${pitch} Hz for ${seconds} s, expected ${hz} Hz for ${SECONDS_LOW} to ${SECONDS_HIGH} tenths")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
