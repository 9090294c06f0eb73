# The pm32 DOS benchmarks under the DPMI host: clear_screen beside the
# hand-written loops of pm32_reference_loops.asm, and the drawing routines
# with their instructions per pixel, in two DOS programs run by
# `run_dos_benchmarks` with the real-mode ones.
set(pm32_reference_object ${CMAKE_CURRENT_BINARY_DIR}/pm32_reference_loops.o)
add_custom_command(OUTPUT ${pm32_reference_object}
  COMMAND ${GFX13_NASM} -f elf32 -o ${pm32_reference_object} ${CMAKE_CURRENT_SOURCE_DIR}/pm32_reference_loops.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pm32_reference_loops.asm
  COMMENT "nasm pm32_reference_loops.asm" VERBATIM)

gfx13_dos_bench(pm32_clear_bench pm32 BENCHPM.COM pm32 pm32_clear_bench.cpp ${pm32_reference_object})
gfx13_dos_bench(pm32_drawing_bench pm32 DRAWPM.COM drawing_pm32 pm32_drawing_bench.cpp)
gfx13_dos_bench(pm32_bitmap_bench pm32 BMAPPM.COM bitmaps_pm32 pm32_bitmap_bench.cpp ${pm32_reference_object})
include(pm32_startup.cmake)
