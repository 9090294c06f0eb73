# The routing probe (tests/checks/routing/) in a folder of its own: a host file is
# opened by its host path from the object that is not routed, and refused by
# that path from the routed one, which opens it by its name on drive C:.
#   cmake -DPROBE=<routing_probe> -DWORK=<dir> -P routing_probe.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/DATA.BIN "data")
execute_process(COMMAND ${CMAKE_COMMAND} -E env GFX13_DRIVE_C=${WORK} ${PROBE} ${WORK}/DATA.BIN DATA.BIN
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
set(expected "host object, host path: opened\nclient object, host path: refused\nclient object, DOS name: opened\n")
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the routing probe exited with ${status} and printed\n${out}${err}\ninstead of\n${expected}")
endif()
file(REMOVE_RECURSE ${WORK})
