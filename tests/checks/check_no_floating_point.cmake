# The integer-only target's library and programs call no floating-point
# support routine.
#   cmake -DNM=<nm> "-DFILES=<a;b>" -P check_no_floating_point.cmake
include(${CMAKE_CURRENT_LIST_DIR}/floating_point_routines.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/offending_files.cmake)
function(routines_called file out)
  floating_point_routines(${NM} ${file} routines)
  set(${out} "${routines}" PARENT_SCOPE)
endfunction()
fail_on_offending_files(routines_called "floating point on the integer-only target" ${FILES})
