# Compiles a probe with the integer-only target's options: integer code must
# compile and floating-point code must be refused.
#   cmake -DCXX=<compiler> "-DOPTIONS=<a;b>" -DPROBE=<file> -P reject_floating_point.cmake
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/integer_probe.cpp "int twice(int x) { return x * 2; }\n")
execute_process(COMMAND ${CXX} ${OPTIONS} -c ${CMAKE_CURRENT_BINARY_DIR}/integer_probe.cpp -o integer_probe.o
                RESULT_VARIABLE integer_status ERROR_VARIABLE integer_err)
if(NOT integer_status EQUAL 0)
  message(FATAL_ERROR "integer code does not compile with the target's options:\n${integer_err}")
endif()
execute_process(COMMAND ${CXX} ${OPTIONS} -c ${PROBE} -o floating_point_probe.o
                RESULT_VARIABLE float_status ERROR_VARIABLE float_err)
if(float_status EQUAL 0)
  message(FATAL_ERROR "floating-point code compiled with the integer-only target's options")
endif()
if(NOT float_err MATCHES "SSE")
  message(FATAL_ERROR "the probe failed for another reason:\n${float_err}")
endif()
