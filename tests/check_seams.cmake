# The library and the programs reach the machine only through the platform
# layer: nothing in them includes the emulated PC, nor the display that looks at it.
#   cmake -DSOURCE_DIR=<repo> -P check_seams.cmake
set(offenders "")
foreach(dir gfx13 mouse meminfo programs)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](emu|platform/host|display)/")
    if(hits)
      list(APPEND offenders "${f}: ${hits}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "the emulated PC or its display is reached past the platform layer:\n${text}")
endif()
