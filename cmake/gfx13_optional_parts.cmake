# The parts of the build that need packages beyond g++, cmake and make (the
# window and screenshots, the test suites, the benchmarks, the DOS programs
# beside the host's). A part whose packages are missing is left out with one
# configure line saying what it would add and which packages bring it; with
# GFX13_REQUIRE_ALL_PARTS (the presets that test) the configure stops instead,
# with the one apt-get line that brings every missing part.
#
#   gfx13_part_missing(<part> <what is missing> <what is lost> <package>...)
#   gfx13_part_note(<part> <what is missing> <what is lost> <package>...)
#       the same line for a part no preset requires (the DOS half of the
#       host's run, which the DOS presets build on their own)
#   gfx13_part_required(<part> <what is missing> <what is lost> <package>...)
#       a part nothing builds without: the configure stops whatever
#       GFX13_REQUIRE_ALL_PARTS says
#   gfx13_parts_check()   at the end of the configure (of the top-level
#       project, a client's too: gfx13 defers it there)

function(gfx13_part_note part missing lost)
  if(ARGN)
    list(JOIN ARGN " " packages)
    set(install " (apt-get install ${packages})")
  endif()
  message(STATUS "${part}: ${missing} not found — ${lost}${install}")
endfunction()

function(gfx13_part_missing part missing lost)
  get_property(parts GLOBAL PROPERTY GFX13_MISSING_PARTS)
  if(part IN_LIST parts)
    return()  # told once
  endif()
  gfx13_part_note(${part} "${missing}" "${lost}" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GFX13_MISSING_PARTS ${part})
  set_property(GLOBAL APPEND PROPERTY GFX13_MISSING_PACKAGES ${ARGN})
endfunction()

function(gfx13_parts_check)
  get_property(parts GLOBAL PROPERTY GFX13_MISSING_PARTS)
  get_property(required GLOBAL PROPERTY GFX13_PARTS_REQUIRED)
  if(NOT parts OR NOT (GFX13_REQUIRE_ALL_PARTS OR required))
    return()
  endif()
  get_property(packages GLOBAL PROPERTY GFX13_MISSING_PACKAGES)
  list(REMOVE_DUPLICATES packages)
  list(JOIN parts ", " part_names)
  list(JOIN packages " " package_names)
  if(required)
    set(why "this build cannot go on without them")
    set(how "")
  else()
    set(why "this build needs every part (GFX13_REQUIRE_ALL_PARTS)")
    set(how "or configure with -DGFX13_REQUIRE_ALL_PARTS=OFF to build without them.")
  endif()
  message(FATAL_ERROR "${why}; missing: ${part_names}. Install them with\n  apt-get install ${package_names}\n${how}")
endfunction()

# A part the build cannot do without: the configure stops at its end, with
# every missing part's packages on the one apt-get line.
function(gfx13_part_required part missing lost)
  gfx13_part_missing(${part} "${missing}" "${lost}" ${ARGN})
  set_property(GLOBAL PROPERTY GFX13_PARTS_REQUIRED ON)
endfunction()

# Whether g++ builds 16-bit code against its freestanding headers: without
# g++-multilib the compiler takes -m16 but has no 32-bit headers.
function(gfx13_check_m16 result)
  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/gfx13_m16_check)
  file(WRITE ${dir}/check.cpp "#include <cstdint>\n#include <cstring>\n#include <new>\nstd::uint16_t f(std::uint16_t x) { return x + 1; }\n")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -m16 -march=i386 -ffreestanding -c check.cpp -o check.o
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
endfunction()
