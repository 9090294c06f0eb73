# Builds the README's client project (examples/client) from a copy, taking
# gfx13 as a user of a package would: USE=installed installs the build tree
# BUILD into a prefix of its own under WORK and finds it there with
# find_package(gfx13 CONFIG REQUIRED); USE=fetch takes the source tree GFX13
# with FetchContent (from the folder: no network). With DOS the client is
# built with the DOS toolchain (the installed one, or the source tree's) and
# run in DOSBox. Then runs the client's program and its own CTest tests
# (gfx13_add_program_test()), which must pass, at least one of them.
#   cmake -DCLIENT=<dir> -DWORK=<dir> -DUSE=installed -DBUILD=<gfx13 build> [-DDOS=1] -P client_package.cmake
#   cmake -DCLIENT=<dir> -DWORK=<dir> -DUSE=fetch -DGFX13=<gfx13 source> [-DDOS=1] -P client_package.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(COPY ${CLIENT}/ DESTINATION ${WORK}/src)
file(READ ${WORK}/src/CMakeLists.txt text)
set(source_tree_lines "set(GFX13_DIR \${CMAKE_CURRENT_LIST_DIR}/../.. CACHE PATH \"The gfx13 source tree\")\nadd_subdirectory(\${GFX13_DIR} gfx13)\n")
string(FIND "${text}" "${source_tree_lines}" at)
if(at LESS 0)
  message(FATAL_ERROR "the client's CMakeLists.txt no longer takes gfx13 with these lines:\n${source_tree_lines}")
endif()
set(configure_options -DCMAKE_BUILD_TYPE=Release)
if(USE STREQUAL "installed")
  set(prefix ${WORK}/prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install failed:\n${out}\n${err}")
  endif()
  string(REPLACE "${source_tree_lines}" "find_package(gfx13 0.1 CONFIG REQUIRED)\n" text "${text}")
  list(APPEND configure_options -DCMAKE_PREFIX_PATH=${prefix})
  set(toolchain ${prefix}/share/gfx13/cmake/toolchains/dos16.cmake)
  set(runner ${prefix}/share/gfx13/tools/run-in-dosbox)
elseif(USE STREQUAL "fetch")
  string(REPLACE "${source_tree_lines}"
    "include(FetchContent)\nFetchContent_Declare(gfx13 SOURCE_DIR ${GFX13})\nFetchContent_MakeAvailable(gfx13)\n"
    text "${text}")
  set(toolchain ${GFX13}/cmake/toolchains/dos16.cmake)
  set(runner ${GFX13}/tools/run-in-dosbox)
else()
  message(FATAL_ERROR "USE is '${USE}': installed or fetch")
endif()
file(WRITE ${WORK}/src/CMakeLists.txt "${text}")
if(DOS)
  list(APPEND configure_options -DCMAKE_TOOLCHAIN_FILE=${toolchain})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build ${configure_options}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -j4 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build failed:\n${out}\n${err}")
endif()
if(USE STREQUAL "installed")
  # Nothing of gfx13 built again: the client's program alone.
  file(GLOB_RECURSE objects ${WORK}/build/*.o ${WORK}/build/*.obj)
  foreach(object IN LISTS objects)
    if(NOT object MATCHES "/paint\\.cpp\\.o(bj)?$" AND NOT object MATCHES "/CMakeFiles/[0-9.]+/")
      message(FATAL_ERROR "built by a client of the installed gfx13: ${object}")
    endif()
  endforeach()
endif()

if(DOS)
  execute_process(COMMAND ${runner} --headless --timeout 120 ${WORK}/build/paint.com
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  string(REPLACE "\r\n" "\n" printed "${printed}")
else()
  execute_process(COMMAND ${WORK}/build/paint RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
endif()
if(NOT status EQUAL 0 OR NOT printed STREQUAL "circle drawn, pixel at its top 15\n")
  message(FATAL_ERROR "the client printed (status ${status}):\n${printed}\n${err}")
endif()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/build --output-on-failure
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "100% tests passed, 0 tests failed out of [1-9]")
  message(FATAL_ERROR "the client's own tests (status ${status}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
