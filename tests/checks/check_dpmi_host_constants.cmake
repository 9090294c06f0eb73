# The DPMI host takes every constant and layout it shares with the C++ code
# from the include generated from the C++ headers: no file of the host may
# define one of those names again (nasm itself stops only a redefinition with
# another value, not a copy that agrees today).
#   cmake -DGENERATOR=<script> "-DHEADERS=<header>;..." -DHOST_DIR=<folder> -DWORK=<folder> -P check_dpmi_host_constants.cmake
cmake_minimum_required(VERSION 3.25)
set(include ${WORK}/shared_names.inc)
execute_process(COMMAND ${CMAKE_COMMAND} "-DHEADERS=${HEADERS}" -DOUTPUT=${include} -P ${GENERATOR}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator refused the headers")
endif()
file(STRINGS ${include} constants REGEX "^[A-Za-z_][A-Za-z0-9_]* equ ")
file(STRINGS ${include} layouts REGEX "^struc ")
list(TRANSFORM constants REPLACE " equ .*" "")
list(TRANSFORM layouts REPLACE "^struc " "")

set(offenders "")
file(GLOB sources ${HOST_DIR}/*.asm ${HOST_DIR}/*.inc)
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  file(STRINGS ${source} definitions REGEX "^[ \t]*(struc[ \t]+)?[A-Za-z_][A-Za-z0-9_]*([ \t]+equ[ \t]|[ \t]*$|[ \t]*;)")
  foreach(line IN LISTS definitions)
    if(line MATCHES "^[ \t]*struc[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      if(CMAKE_MATCH_1 IN_LIST layouts)
        list(APPEND offenders "${name}: struc ${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]+equ[ \t]")
      if(CMAKE_MATCH_1 IN_LIST constants)
        list(APPEND offenders "${name}: ${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "the DPMI host defines again what the C++ headers define")
endif()
