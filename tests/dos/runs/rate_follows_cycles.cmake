# The benchmark's rate follows the emulated machine's speed: at twice the
# cycles the same run takes half the emulated time. Each clock reads whole
# seconds, so each elapsed time is known to within a second.
#   cmake -DSLOW=<report at N cycles> -DFAST=<report at 2N cycles> -P rate_follows_cycles.cmake
function(elapsed_seconds report out)
  file(READ ${report} text)
  # The rate printed (large and small) or the closest of the range (int).
  if(text MATCHES "Probably closest to ([0-9]+) FPS")
    set(rate ${CMAKE_MATCH_1})
  elseif(text MATCHES "^([0-9]+)\\.[0-9]+ FPS")
    set(rate ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "no rate in ${report}:\n${text}")
  endif()
  if(rate EQUAL 0)
    message(FATAL_ERROR "rate 0 in ${report}")
  endif()
  # In tenths of a second: 2550 frames at `rate` frames per second.
  math(EXPR tenths "25500 / ${rate}")
  set(${out} ${tenths} PARENT_SCOPE)
endfunction()

elapsed_seconds(${SLOW} slow)
elapsed_seconds(${FAST} fast)
math(EXPR twice_fast "2 * ${fast}")
math(EXPR difference "${slow} - ${twice_fast}")
if(difference LESS 0)
  math(EXPR difference "-${difference}")
endif()
message(STATUS "elapsed ${slow} tenths of a second at N cycles, ${fast} at 2N")
# Up to a second of rounding in each reading (three seconds in all), and a run
# long enough that this bound means something.
if(slow LESS 60 OR difference GREATER 30)
  message(FATAL_ERROR "the rate does not follow the cycles: ${slow} tenths of a second at N cycles, ${fast} at 2N")
endif()
