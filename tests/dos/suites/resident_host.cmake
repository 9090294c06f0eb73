# The standard DPMI entry: the host kept resident with /resident answers
# int 2Fh AX = 1687h, and pm32 programs run after it enter protected mode
# through it as its clients, with the same output as under their own host.

gfx13_dos_test_program(dpmi_host_query large HOSTQRY.COM probes/dpmi_host_query.cpp)
set(host_query ${program})

gfx13_dos_test_program(dpmi_path_probe pm32 DPMIPATH.COM probes/dpmi_path_probe.cpp DESTINATION ${CMAKE_CURRENT_BINARY_DIR})

set(no_host "^no DPMI host\n$")
set(resident_answer "^DPMI host: 32-bit 1, processor 3, version 0.90, private data 0 paragraphs\n")
# The client's code selector follows the four the mode switch hands it. The
# frame rate is a measurement, and a client reads its image in by another way
# before the clock starts: a well-formed report each time, not the same digits.
gfx13_dos_session_test(pm32.resident_host_runs_programs_as_clients
  FILES ${fpspm32} ${memreport} ${host_query} ${CMAKE_CURRENT_BINARY_DIR}/DPMIPATH.COM
  STEP DPMIPATH.COM STATUS 0 OUTPUT "^code 0028\nquery unanswered\n$"
  STEP FPSPM32.COM STATUS 0 OUTPUT "${fpspm32_report}"
  STEP HOSTQRY.COM STATUS 0 OUTPUT "${no_host}"
  STEP "FPSPM32.COM /resident" STATUS 0 OUTPUT "^DPMI host: resident, answering int 2Fh AX = 1687h\n$"
  STEP "HOSTQRY.COM 16" STATUS 0 OUTPUT "${resident_answer}mode switch with AX = 0: carry 1, registers kept\n$"
  STEP FPSPM32.COM STATUS 0 OUTPUT "${fpspm32_report}"
  STEP DPMIPATH.COM STATUS 0 OUTPUT "^code 0058\nquery unanswered\n$"
  STEP FPSPM32.COM STATUS 0 OUTPUT "${fpspm32_report}"
  STEP "FPSPM32.COM /RESIDENT" STATUS 1 OUTPUT "^DPMI host: a DPMI host is installed already\n$"
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")
set_tests_properties(dos.pm32.resident_host_runs_programs_as_clients PROPERTIES LABELS dos TIMEOUT 180)

# The host's own probes as clients of the resident host: memory above 1 MB,
# the heap through 0501h and DOS memory blocks answer as under their own host
# (the same expected output), and every way out (the exits, an exception, DOS
# ending the program from inside a real-mode service) leaves the machine as
# the checker first saw it, with the host still resident; a program that
# finds DOS in virtual-8086 mode runs as its client instead of refusing.
set(through_resident_host STEP "FPSPM32.COM /resident" STATUS 0 OUTPUT "^DPMI host: resident"
                          STEP MACHINE.COM    STATUS 0 OUTPUT "^masks "
                          STEP DPMIMEM.COM    STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_memory_probe.expected
                          STEP DPMIHEAP.COM   STATUS 0 OUTPUT "^malloc 32 MB: yes\nwritten and read back: yes\nfreed and had again: yes\n$"
                          STEP DPMIDOSM.COM   STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_dos_memory_probe.expected
                          # An image past 64 KB, read into the block the resident host gives.
                          STEP DPMIBIG.COM    STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_large_image_probe.expected
                          STEP MACHINE.COM    STATUS 0 SAME_AS 2
                          # In virtual-8086 mode (simulated) with a host answering: its client.
                          STEP DPMIV86.COM    STATUS 0 OUTPUT "^selector [0-9A-F]+, limit FFFFFFFF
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
  list(APPEND through_resident_host STEP "DPMIEXIT.COM ${way}" STATUS ${status} OUTPUT "${output}"
                                    STEP MACHINE.COM STATUS 0 SAME_AS 2)
endforeach()
list(APPEND through_resident_host STEP HOSTQRY.COM STATUS 0 OUTPUT "${resident_answer}$"
                                  STEP ${memreport_name} STATUS 0 OUTPUT "${memory_report_1008}")
set(client_files)
foreach(client DPMIMEM DPMIHEAP DPMIDOSM DPMIBIG DPMIEXIT DPMIV86)
  list(APPEND client_files ${CMAKE_CURRENT_BINARY_DIR}/${client}.COM)
endforeach()
gfx13_dos_session_test(pm32.resident_host_clients_keep_the_machine
  FILES ${fpspm32} ${memreport} ${host_query} ${machine_state} ${client_files}
  -DMEMSIZE=63 -DTIMEOUT=170 ${through_resident_host})
set_tests_properties(dos.pm32.resident_host_clients_keep_the_machine PROPERTIES LABELS dos TIMEOUT 180)

# A client whose memory the resident host cannot give (1 MB of static data in
# a machine with about 1 MB above it) is refused with a message and status 1
# from protected mode, and the host answers on for the next client.
gfx13_dos_session_test(pm32.resident_host_client_without_enough_memory
  FILES ${fpspm32} ${host_query} ${CMAKE_CURRENT_BINARY_DIR}/DPMIBIG.COM -DMEMSIZE=2
  STEP "FPSPM32.COM /resident" STATUS 0 OUTPUT "^DPMI host: resident"
  STEP DPMIBIG.COM STATUS 1 OUTPUT "^DPMI host: the installed DPMI host has not enough memory for the program\n$"
  STEP FPSPM32.COM STATUS 0 OUTPUT "${fpspm32_report}"
  STEP HOSTQRY.COM STATUS 0 OUTPUT "${resident_answer}$")
set_tests_properties(dos.pm32.resident_host_client_without_enough_memory PROPERTIES LABELS dos TIMEOUT 180)

# The smaller functions DPMI 0.9 asks of a host, the same under the own host
# and as a client of the resident one (whose answer says 0.90); and a pm32
# program's interrupt handlers there, through that host's 0204h/0205h.
gfx13_dos_session_test(pm32.dpmi_0_9_services
  FILES ${fpspm32} ${CMAKE_CURRENT_BINARY_DIR}/DPMIIRQF.COM ${CMAKE_CURRENT_BINARY_DIR}/IRQPM32.COM
  STEP "DPMIIRQF.COM services" STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_services.expected
  STEP "FPSPM32.COM /resident" STATUS 0 OUTPUT "^DPMI host: resident"
  STEP "DPMIIRQF.COM services" STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_services.expected
  STEP "IRQPM32.COM calls" STATUS 0 OUTPUT "^hooked\ncalls 3, registers kept\nunhooked, vector as before\n$"
  STEP "IRQPM32.COM ticks_in_bios" STATUS 0 OUTPUT "^BIOS ticks 18, IRQ 0 handler 18, int 1Ch handler 18\n$")
