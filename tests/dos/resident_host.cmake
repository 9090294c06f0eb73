# The standard DPMI entry: the host kept resident with /resident answers
# int 2Fh AX = 1687h, and pm32 programs run after it enter protected mode
# through it as its clients, with the same output as under their own host.

add_executable(dpmi_host_query dpmi_host_query.cpp)
target_link_libraries(dpmi_host_query PRIVATE gfx13::large)
gfx13_dos_program(dpmi_host_query NAME HOSTQRY.COM)
get_target_property(host_query dpmi_host_query GFX13_DOS_PROGRAM)

add_executable(dpmi_path_probe dpmi_path_probe.cpp)
target_link_libraries(dpmi_path_probe PRIVATE gfx13::pm32)
set_target_properties(dpmi_path_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
gfx13_dos_program(dpmi_path_probe NAME DPMIPATH.COM DESTINATION ${CMAKE_CURRENT_BINARY_DIR})

set(no_host "^no DPMI host\n$")
set(resident_answer "^DPMI host: 32-bit 1, processor 3, version 0.90, private data 0 paragraphs\n")
# The client's code selector follows the four the mode switch hands it. The
# frame rate is a measurement, and a client reads its image in by another way
# before the clock starts: a well-formed report each time, not the same digits.
add_test(NAME dos.pm32.resident_host_runs_programs_as_clients
  COMMAND ${CMAKE_COMMAND}
          "-DFILES=${fpspm32};${memreport};${host_query};${CMAKE_CURRENT_BINARY_DIR}/DPMIPATH.COM" -DSTEPS=10
          -DSTEP1=DPMIPATH.COM "-DOUTPUT1=^code 0028\nquery unanswered\n$" -DSTATUS1=0
          -DSTEP2=FPSPM32.COM "-DOUTPUT2=${fpspm32_report}" -DSTATUS2=0
          -DSTEP3=HOSTQRY.COM "-DOUTPUT3=${no_host}" -DSTATUS3=0
          "-DSTEP4=FPSPM32.COM /resident" "-DOUTPUT4=^DPMI host: resident, answering int 2Fh AX = 1687h\n$" -DSTATUS4=0
          "-DSTEP5=HOSTQRY.COM 16" "-DOUTPUT5=${resident_answer}mode switch with AX = 0: carry 1, registers kept\n$" -DSTATUS5=0
          -DSTEP6=FPSPM32.COM "-DOUTPUT6=${fpspm32_report}" -DSTATUS6=0
          -DSTEP7=DPMIPATH.COM "-DOUTPUT7=^code 0058\nquery unanswered\n$" -DSTATUS7=0
          -DSTEP8=FPSPM32.COM "-DOUTPUT8=${fpspm32_report}" -DSTATUS8=0
          "-DSTEP9=FPSPM32.COM /RESIDENT" "-DOUTPUT9=^DPMI host: a DPMI host is installed already\n$" -DSTATUS9=1
          -DSTEP10=${memreport_name} "-DOUTPUT10=${dos_intact_report}" -DSTATUS10=0
          -P ${dpmi_session})
set_tests_properties(dos.pm32.resident_host_runs_programs_as_clients PROPERTIES LABELS dos TIMEOUT 180)

# The host's own probes as clients of the resident host: memory above 1 MB,
# the heap through 0501h and DOS memory blocks answer as under their own host
# (the same expected output), and every way out (the exits, an exception, DOS
# ending the program from inside a real-mode service) leaves the machine as
# the checker first saw it, with the host still resident; a program that
# finds DOS in virtual-8086 mode runs as its client instead of refusing.
set(through_resident_host "FPSPM32.COM /resident" 0 OUTPUT "^DPMI host: resident"
                          MACHINE.COM           0 OUTPUT "^masks "
                          DPMIMEM.COM           0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_memory_probe.expected
                          DPMIHEAP.COM          0 OUTPUT "^malloc 32 MB: yes\nwritten and read back: yes\nfreed and had again: yes\n$"
                          DPMIDOSM.COM          0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_dos_memory_probe.expected
                          # An image past 64 KB, read into the block the resident host gives.
                          DPMIBIG.COM           0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_large_image_probe.expected
                          MACHINE.COM           0 SAME_AS 2
                          # In virtual-8086 mode (simulated) with a host answering: its client.
                          DPMIV86.COM           0 OUTPUT "^selector [0-9A-F]+, limit FFFFFFFF
pixels written through FS that the BIOS reads back: 640 of 640
")
foreach(way 4c 20 00300 exception abort)
  set(status 0)
  set(output "^$")
  if(way STREQUAL "4c")
    set(status 7)
  elseif(way STREQUAL "exception")
    set(status 255)
    set(output "^DPMI host: invalid opcode \\(exception 06h\\) at 0058:")
  elseif(way STREQUAL "abort")
    set(status 9)
  endif()
  list(APPEND through_resident_host "DPMIEXIT.COM ${way}" ${status} OUTPUT "${output}" MACHINE.COM 0 SAME_AS 2)
endforeach()
list(APPEND through_resident_host HOSTQRY.COM 0 OUTPUT "${resident_answer}$"
                                  ${memreport_name} 0 OUTPUT "^1008 pages of 64 Kilobyte Segments\n$")
set(steps "")
set(step 0)
while(through_resident_host)
  list(POP_FRONT through_resident_host command status kind value)
  math(EXPR step "${step} + 1")
  list(APPEND steps "-DSTEP${step}=${command}" -DSTATUS${step}=${status} "-D${kind}${step}=${value}")
endwhile()
add_test(NAME dos.pm32.resident_host_clients_keep_the_machine
  COMMAND ${CMAKE_COMMAND}
          "-DFILES=${fpspm32};${memreport};${host_query};${machine_state};${CMAKE_CURRENT_BINARY_DIR}/DPMIMEM.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIHEAP.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIDOSM.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIBIG.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIEXIT.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIV86.COM"
          -DSTEPS=${step} -DMEMSIZE=63 -DTIMEOUT=170 ${steps} -P ${dpmi_session})
set_tests_properties(dos.pm32.resident_host_clients_keep_the_machine PROPERTIES LABELS dos TIMEOUT 180)

# A client whose memory the resident host cannot give (1 MB of static data in
# a machine with about 1 MB above it) is refused with a message and status 1
# from protected mode, and the host answers on for the next client.
add_test(NAME dos.pm32.resident_host_client_without_enough_memory
  COMMAND ${CMAKE_COMMAND}
          "-DFILES=${fpspm32};${host_query};${CMAKE_CURRENT_BINARY_DIR}/DPMIBIG.COM" -DSTEPS=4 -DMEMSIZE=2
          "-DSTEP1=FPSPM32.COM /resident" "-DOUTPUT1=^DPMI host: resident" -DSTATUS1=0
          -DSTEP2=DPMIBIG.COM "-DOUTPUT2=^DPMI host: the installed DPMI host has not enough memory for the program\n$" -DSTATUS2=1
          -DSTEP3=FPSPM32.COM "-DOUTPUT3=${fpspm32_report}" -DSTATUS3=0
          -DSTEP4=HOSTQRY.COM "-DOUTPUT4=${resident_answer}$" -DSTATUS4=0
          -P ${dpmi_session})
set_tests_properties(dos.pm32.resident_host_client_without_enough_memory PROPERTIES LABELS dos TIMEOUT 180)
