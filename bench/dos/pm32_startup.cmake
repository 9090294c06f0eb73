# The pm32 start-up benchmark: a real-mode launcher (startup_launcher.cpp)
# starts two pm32 programs (startup_child.cpp), one at the default heap and
# stack and one with a megabyte of each, and prints the cycles from each EXEC
# to its main and what each byte more of heap and stack added. Run by
# `run_dos_benchmarks` with the others; a test holds the counts to their
# bounds (count_bounds.cmake).
if(NOT small IN_LIST GFX13_TARGET_KEYS)
  return()
endif()
set(startup_megabyte 1048576)
set(startup_default_bytes 65536)  # the heap's and the stack's each (client.ld)
math(EXPR startup_extra_bytes "2 * (${startup_megabyte} - ${startup_default_bytes})")

set(startup_children)
foreach(child default megabyte)
  string(TOUPPER ${child} upper)
  string(SUBSTRING ${upper} 0 1 letter)
  add_executable(pm32_startup_${child} startup_child.cpp)
  set_target_properties(pm32_startup_${child} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(pm32_startup_${child} PRIVATE gfx13::pm32)
  gfx13_dos_program(pm32_startup_${child} NAME STRTPM${letter}.COM)
  get_target_property(program pm32_startup_${child} GFX13_DOS_PROGRAM)
  list(APPEND startup_children ${program})
endforeach()
target_link_options(pm32_startup_megabyte PRIVATE -Wl,--defsym=__heap_size=${startup_megabyte}
                    -Wl,--defsym=__stack_size=${startup_megabyte})

add_executable(pm32_startup_launcher startup_launcher.cpp)
set_target_properties(pm32_startup_launcher PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(pm32_startup_launcher PRIVATE gfx13::small)
target_compile_definitions(pm32_startup_launcher PRIVATE GFX13_DOS_BENCH_CYCLES=${GFX13_DOS_BENCH_CYCLES})
gfx13_dos_program(pm32_startup_launcher NAME STRTPM.COM)
get_target_property(launcher pm32_startup_launcher GFX13_DOS_PROGRAM)

set(startup_arguments STRTPMD.COM STRTPMM.COM ${startup_extra_bytes})
set(startup_files)
foreach(child IN LISTS startup_children)
  list(APPEND startup_files --file ${child})
endforeach()
add_custom_target(run_dos_benchmark_startup_pm32
  COMMAND ${PROJECT_SOURCE_DIR}/tools/run-in-dosbox --headless --cycles "fixed ${GFX13_DOS_BENCH_CYCLES}"
          --timeout 600 --output ${CMAKE_CURRENT_BINARY_DIR}/startup_pm32.txt ${startup_files} ${launcher}
          ${startup_arguments}
  DEPENDS pm32_startup_launcher pm32_startup_default pm32_startup_megabyte VERBATIM)
if(GFX13_BUILD_TESTS)
  gfx13_dos_test(benchmark.startup_pm32.counts_within_bounds ${CMAKE_COMMAND}
    -DRUNNER=${PROJECT_SOURCE_DIR}/tools/run-in-dosbox -DPROGRAM=${launcher} -DCYCLES=${GFX13_DOS_BENCH_CYCLES}
    -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/startup_pm32-checked.txt "-DGOALS=${GFX13_COUNT_BOUNDS_startup_pm32}"
    "-DFILES=${startup_children}" "-DARGUMENTS=${startup_arguments}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/count_goals.cmake)
endif()
set(bench_commands ${bench_commands} COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_CURRENT_BINARY_DIR}/startup_pm32.txt)
list(APPEND bench_runs run_dos_benchmark_startup_pm32)
