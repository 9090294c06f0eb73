# The DPMI host checks, when it is assembled, that its own layouts agree with
# what it takes from the C++ headers. Assembled on the generated include as it
# is, it must build; on one with a planted difference it must stop with the
# check's message: the real-mode call structure's first two fields swapped
# (the frame's PUSHAD block no longer matches it), and the program's data
# selector moved (the descriptor table no longer matches the emulated host).
#   cmake -DGENERATOR=<script> "-DHEADERS=<header>;..." -DNASM=<nasm> -DHOST=<host.asm> -DWORK=<folder>
#         -P dpmi_host_layout_check.cmake
cmake_minimum_required(VERSION 3.25)
set(include_dir ${WORK}/include)
execute_process(COMMAND ${CMAKE_COMMAND} "-DHEADERS=${HEADERS}" -DOUTPUT=${include_dir}/pc_constants.inc -P ${GENERATOR}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator refused the headers")
endif()
file(READ ${include_dir}/pc_constants.inc generated)
file(WRITE ${WORK}/empty.image "")
get_filename_component(host_dir ${HOST} DIRECTORY)

# assemble(<result> <output> <include text>)
function(assemble result output text)
  file(WRITE ${WORK}/planted/pc_constants.inc "${text}")
  execute_process(COMMAND ${NASM} -f bin -I ${host_dir}/ -I ${WORK}/planted/ "-DPROGRAM_IMAGE=\"${WORK}/empty.image\""
                          -o ${WORK}/host.bin ${HOST}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

set(faults "")
assemble(status out "${generated}")
if(NOT status EQUAL 0)
  list(APPEND faults "the host does not assemble on the generated include:\n${out}")
endif()

string(REGEX REPLACE "(        \\.edi resd 1\n)(        \\.esi resd 1\n)" "\\2\\1" swapped "${generated}")
string(REGEX REPLACE "(DPMI_HOST_PROGRAM_DATA equ )[^\n]*" "\\10x38" moved "${generated}")
foreach(case "swapped;the real-mode call structure no longer starts as PUSHAD leaves the registers"
             "moved;the descriptor table no longer holds the program's and the slots' descriptors")
  list(GET case 0 name)
  list(GET case 1 message)
  if("${${name}}" STREQUAL "${generated}")
    list(APPEND faults "${name}: the difference could not be planted")
    continue()
  endif()
  assemble(status out "${${name}}")
  if(status EQUAL 0 OR NOT out MATCHES "${message}")
    list(APPEND faults "${name}: the host assembled without \"${message}\":\n${out}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
