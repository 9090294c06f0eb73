# The integer-only target's library and programs call no floating-point
# support routine.
#   cmake -DNM=<nm> "-DFILES=<a;b>" -P check_no_floating_point.cmake
include(${CMAKE_CURRENT_LIST_DIR}/floating_point_routines.cmake)
set(offenders "")
foreach(file IN LISTS FILES)
  floating_point_routines(${NM} ${file} routines)
  if(routines)
    list(APPEND offenders "${file}: ${routines}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "floating point on the integer-only target:\n${text}")
endif()
