# Every name a client's objects are pointed at on the host
# (platform/libc/routed_names.txt) is defined by the library as gfx13_<name>:
# a name without one would leave a client's call unresolved at its link.
#   cmake -DNM=<nm> -DARCHIVE=<host target archive> -DNAMES=<names file> -P check_routed_names.cmake
execute_process(COMMAND ${NM} --defined-only ${ARCHIVE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${ARCHIVE}")
endif()
file(STRINGS ${NAMES} names REGEX "^[^#]")
set(missing "")
foreach(name IN LISTS names)
  if(NOT symbols MATCHES "[ \t][TDBR] gfx13_${name}\n")
    list(APPEND missing ${name})
  endif()
endforeach()
list(LENGTH names count)
if(missing)
  message(FATAL_ERROR "routed but not defined as gfx13_<name>: ${missing}")
endif()
message(STATUS "all ${count} routed names defined")
