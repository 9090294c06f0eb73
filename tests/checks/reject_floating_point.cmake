# Compiles a probe with the integer-only target's options: integer code must
# compile, and floating-point code must be refused, either by the compiler
# (gcc: no SSE registers) or, where the compiler turns it into calls of its
# support routines instead (clang), by the object check the suite runs over
# the target's library and programs.
#   cmake -DCXX=<compiler> -DNM=<nm> "-DOPTIONS=<a;b>" -DPROBE=<file> -P reject_floating_point.cmake
include(${CMAKE_CURRENT_LIST_DIR}/floating_point_routines.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/integer_probe.cpp "int twice(int x) { return x * 2; }\n")
execute_process(COMMAND ${CXX} ${OPTIONS} -c ${CMAKE_CURRENT_BINARY_DIR}/integer_probe.cpp -o integer_probe.o
                RESULT_VARIABLE integer_status ERROR_VARIABLE integer_err)
if(NOT integer_status EQUAL 0)
  message(FATAL_ERROR "integer code does not compile with the target's options:\n${integer_err}")
endif()
floating_point_routines(${NM} integer_probe.o integer_routines)
if(integer_routines)
  message(FATAL_ERROR "integer code calls floating-point routines: ${integer_routines}")
endif()
execute_process(COMMAND ${CXX} ${OPTIONS} -c ${PROBE} -o floating_point_probe.o
                RESULT_VARIABLE float_status ERROR_VARIABLE float_err)
if(float_status EQUAL 0)
  floating_point_routines(${NM} floating_point_probe.o routines)
  if(NOT routines)
    message(FATAL_ERROR "floating-point code compiled with the integer-only target's options and calls no support routine")
  endif()
  message(STATUS "compiled to calls of ${routines}: the object check refuses it")
elseif(NOT float_err MATCHES "SSE")
  message(FATAL_ERROR "the probe failed for another reason:\n${float_err}")
endif()
