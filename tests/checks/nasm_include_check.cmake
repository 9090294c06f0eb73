# The DPMI host's include generator (cmake/nasm_include_from_headers.cmake) on
# a fixture header: what it writes must be exactly the expected include.
#   cmake -DGENERATOR=<script> -DFIXTURE=<folder> -DWORK=<folder> -P nasm_include_check.cmake
set(output ${WORK}/shared.inc)
file(REMOVE ${output})
execute_process(COMMAND ${CMAKE_COMMAND} -DHEADERS=${FIXTURE}/shared.h -DOUTPUT=${output} -DROOT=${FIXTURE}
                        -P ${GENERATOR}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator refused the fixture")
endif()
file(READ ${output} written)
file(READ ${FIXTURE}/shared.inc.expected expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "the generated include differs from ${FIXTURE}/shared.inc.expected:\n${written}")
endif()
