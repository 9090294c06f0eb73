# The pm32 DOS benchmark under the DPMI host: clear_screen beside the
# hand-written loops of pm32_reference_loops.asm, in one DOS program, run by
# `run_dos_benchmarks` with the real-mode ones.
set(pm32_reference_object ${CMAKE_CURRENT_BINARY_DIR}/pm32_reference_loops.o)
add_custom_command(OUTPUT ${pm32_reference_object}
  COMMAND ${GFX13_NASM} -f elf32 -o ${pm32_reference_object} ${CMAKE_CURRENT_SOURCE_DIR}/pm32_reference_loops.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pm32_reference_loops.asm
  COMMENT "nasm pm32_reference_loops.asm" VERBATIM)

add_executable(pm32_clear_bench pm32_clear_bench.cpp ${pm32_reference_object})
set_target_properties(pm32_clear_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(pm32_clear_bench PRIVATE gfx13::pm32)
gfx13_dos_program(pm32_clear_bench NAME BENCHPM.COM)
get_target_property(program pm32_clear_bench GFX13_DOS_PROGRAM)
add_custom_target(run_dos_benchmark_pm32
  COMMAND ${PROJECT_SOURCE_DIR}/tools/run-in-dosbox --headless --cycles "fixed ${GFX13_DOS_BENCH_CYCLES}"
          --timeout 600 --output ${CMAKE_CURRENT_BINARY_DIR}/pm32.txt ${program}
  DEPENDS pm32_clear_bench VERBATIM)
list(APPEND bench_commands COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_CURRENT_BINARY_DIR}/pm32.txt)
list(APPEND bench_runs run_dos_benchmark_pm32)
