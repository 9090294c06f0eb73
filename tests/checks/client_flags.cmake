# A client's own flags cannot take the DOS program's from it: a client
# configured with its own CMAKE_CXX_FLAGS and CMAKE_C_FLAGS (which replace
# the toolchain's), stricter warnings than gfx13's own code is held to, and
# a C source built with the stack protector asked for, builds and runs in
# DOSBox; so does a client written in C alone. Neither is a pm32 program, so
# neither configure looks for nasm. Without TOOLCHAIN the same client is built
# for the host and run there.
#   cmake -DGFX13=<dir> -DWORK=<dir> [-DTOOLCHAIN=<file> -DRUNNER=<run-in-dosbox>] -DLANGUAGES=<C CXX|C> -P client_flags.cmake
file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
set(draw [[
  set_mode13();
  clear_screen(1);
  draw_circle(160, 100, 50, 15);
]])
if(LANGUAGES STREQUAL "C")
  set(sources main.c)
  file(WRITE ${src}/main.c "#include \"gfx13/gfx13.h\"\n#include \"platform/console.h\"\n\nint main(void) {\n${draw}"
       "  const unsigned top = get_pixel(160, 50);\n  set_textmode();\n  console_printf(\"C alone reads %u\\n\", top);\n"
       "  return 0;\n}\n")
  set(expected "C alone reads 15\n")
else()
  set(sources main.cpp top_pixel.c)
  file(WRITE ${src}/main.cpp "#include \"gfx13/gfx13.h\"\n#include \"platform/console.h\"\n\n"
       "extern \"C\" unsigned top_pixel(void);\n\nint main() {\n${draw}"
       "  const unsigned top = top_pixel();\n  set_textmode();\n  console_printf(\"C reads %u\\n\", top);\n  return 0;\n}\n")
  # A local array: what -fstack-protector-strong guards with a call into a
  # run-time DOS programs do not have.
  file(WRITE ${src}/top_pixel.c "#include \"gfx13/gfx13.h\"\n\nunsigned top_pixel(void) {\n"
       "  volatile char probe[16];\n  for (int i = 0; i < 16; ++i) probe[i] = (char)i;\n"
       "  return get_pixel(160, 50) + (unsigned)probe[0];\n}\n")
  set(expected "C reads 15\n")
endif()
file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(flags LANGUAGES ${LANGUAGES})\n"
     "add_subdirectory(${GFX13} gfx13)\nadd_executable(flags ${sources})\n"
     "target_link_libraries(flags PRIVATE gfx13::large)\ngfx13_dos_program(flags NAME FLAGS.COM)\n")

set(toolchain_option)
if(TOOLCHAIN)
  set(toolchain_option -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/build ${toolchain_option}
                        "-DCMAKE_CXX_FLAGS=-g -Wpedantic -Wold-style-cast" "-DCMAKE_C_FLAGS=-g -fstack-protector-strong"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}\n${err}")
endif()
file(STRINGS ${WORK}/build/CMakeCache.txt nasm_entries REGEX "^GFX13_NASM")
if(nasm_entries)
  message(FATAL_ERROR "a real-mode client's configure looked for nasm: ${nasm_entries}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -j4 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build failed:\n${out}\n${err}")
endif()
if(TOOLCHAIN)
  execute_process(COMMAND ${RUNNER} --headless --timeout 120 ${WORK}/build/FLAGS.COM
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${WORK}/build/flags RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
endif()
string(REPLACE "\r\n" "\n" printed "${printed}")
if(NOT status EQUAL 0 OR NOT printed STREQUAL expected)
  message(FATAL_ERROR "the client printed (status ${status}):\n${printed}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
