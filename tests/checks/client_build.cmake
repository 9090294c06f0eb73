# Builds the README's client project (examples/client) from a copy, as a user
# would: its own build tree, no build type, gfx13 through add_subdirectory().
# Checks that only what the client links was built, that its program got the
# library's optimisation (and on the host the DOS program's language rules),
# and that the program runs and prints its line. With NAME the client names
# its DOS program so, with THROW its code throws: both must stop the build,
# with FAILURE matching what was said. With EXECUTABLE the client's program
# takes that name instead of paint (gfx13's own program names are the
# client's to use).
#   cmake -DCLIENT=<dir> -DGFX13=<dir> -DWORK=<dir> [-DTOOLCHAIN=<file> -DRUNNER=<run-in-dosbox>]
#         [-DNAME=<file name>] [-DTHROW=1] [-DFAILURE=<regex>] [-DEXECUTABLE=<name>] -P client_build.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${CLIENT}/ DESTINATION ${WORK}/src)
set(program paint)
if(EXECUTABLE)
  set(program ${EXECUTABLE})
  file(READ ${WORK}/src/CMakeLists.txt text)
  string(REPLACE "(paint " "(${program} " text "${text}")
  string(REPLACE "(paint)" "(${program})" text "${text}")
  string(REPLACE "PROGRAM paint " "PROGRAM ${program} " text "${text}")
  file(WRITE ${WORK}/src/CMakeLists.txt "${text}")
endif()
if(NAME)
  file(READ ${WORK}/src/CMakeLists.txt text)
  string(REPLACE "gfx13_dos_program(paint)" "gfx13_dos_program(paint NAME ${NAME})" text "${text}")
  file(WRITE ${WORK}/src/CMakeLists.txt "${text}")
endif()
if(THROW)
  file(APPEND ${WORK}/src/paint.cpp "int thrown() { throw 1; }\n")
endif()
set(configure_options -DGFX13_DIR=${GFX13} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(TOOLCHAIN)
  list(APPEND configure_options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build ${configure_options}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NAME)
  if(status EQUAL 0 OR NOT err MATCHES "${FAILURE}")
    message(FATAL_ERROR "the configure with the DOS name '${NAME}' did not stop as expected (${status}):\n${err}")
  endif()
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}\n${err}")
endif()
if(THROW)
  # The client's own source alone: it must not compile.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target paint.cpp.o
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT "${out}${err}" MATCHES "${FAILURE}")
    message(FATAL_ERROR "a client that throws was compiled (${status}):\n${out}\n${err}")
  endif()
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -j4 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build failed:\n${out}\n${err}")
endif()

# Only what the client links: no deliverable, example, test or benchmark.
file(GLOB_RECURSE objects ${WORK}/build/*.o ${WORK}/build/*.obj)
list(LENGTH objects object_count)
message(STATUS "${object_count} objects built")
foreach(object IN LISTS objects)
  if(object MATCHES "/gfx13/(examples|tests|bench|fuzz|programs)/" OR object MATCHES "fpsbench|memreport")
    message(FATAL_ERROR "built for the client though it does not link it: ${object}")
  endif()
  if(object MATCHES "gfx13_(pm32|small|int)_")
    message(FATAL_ERROR "another target's library built for a large client: ${object}")
  endif()
endforeach()

# The client's program: -O2 without a build type; on the host no exceptions, no RTTI.
file(READ ${WORK}/build/compile_commands.json commands)
string(REGEX MATCH "\"command\": \"[^\"]*paint\\.cpp[^\"]*\"" paint_command "${commands}")
set(required -O2)
if(NOT TOOLCHAIN)
  list(APPEND required -fno-exceptions -fno-rtti)
endif()
foreach(flag IN LISTS required)
  if(NOT paint_command MATCHES " ${flag}( |\")")
    message(FATAL_ERROR "paint.cpp compiled without ${flag}: ${paint_command}")
  endif()
endforeach()

if(TOOLCHAIN)
  execute_process(COMMAND ${RUNNER} --headless --timeout 120 ${WORK}/build/${program}.com
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  string(REPLACE "\r\n" "\n" printed "${printed}")
else()
  execute_process(COMMAND ${WORK}/build/${program} RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
endif()
if(NOT status EQUAL 0 OR NOT printed STREQUAL "circle drawn, pixel at its top 15\n")
  message(FATAL_ERROR "the client printed (status ${status}):\n${printed}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
