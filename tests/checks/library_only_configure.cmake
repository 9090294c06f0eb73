# gfx13 configured for its libraries alone (no programs, tests or
# benchmarks), for the host and with the DOS toolchain: both configures pass,
# and neither looks for nasm, which only a pm32 program needs.
#   cmake -DGFX13=<dir> -DWORK=<dir> -P library_only_configure.cmake
file(REMOVE_RECURSE ${WORK})
set(options -DGFX13_BUILD_PROGRAMS=OFF -DGFX13_BUILD_TESTS=OFF -DGFX13_BUILD_BENCH=OFF)
foreach(platform host dos)
  set(toolchain)
  if(platform STREQUAL "dos")
    set(toolchain -DCMAKE_TOOLCHAIN_FILE=${GFX13}/cmake/toolchains/dos16.cmake)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${GFX13} -B ${WORK}/${platform} ${options} ${toolchain}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the library-only configure for ${platform} failed:\n${out}\n${err}")
  endif()
  file(STRINGS ${WORK}/${platform}/CMakeCache.txt nasm_entries REGEX "^GFX13_NASM")
  if(nasm_entries)
    message(FATAL_ERROR "the library-only configure for ${platform} looked for nasm: ${nasm_entries}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
