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
set(resident_answer "^DPMI host: 32-bit 1, processor 3, version 0.90, private data 0 paragraphs\n$")
# The client's code selector follows the four the mode switch hands it.
add_test(NAME dos.pm32.resident_host_runs_programs_as_clients
  COMMAND ${CMAKE_COMMAND}
          "-DFILES=${fpspm32};${memreport};${host_query};${CMAKE_CURRENT_BINARY_DIR}/DPMIPATH.COM" -DSTEPS=10
          -DSTEP1=DPMIPATH.COM "-DOUTPUT1=^code 0028\nquery unanswered\n$" -DSTATUS1=0
          -DSTEP2=FPSPM32.COM "-DOUTPUT2=${fpspm32_report}" -DSTATUS2=0
          -DSTEP3=HOSTQRY.COM "-DOUTPUT3=${no_host}" -DSTATUS3=0
          "-DSTEP4=FPSPM32.COM /resident" "-DOUTPUT4=^DPMI host: resident, answering int 2Fh AX = 1687h\n$" -DSTATUS4=0
          -DSTEP5=HOSTQRY.COM "-DOUTPUT5=${resident_answer}" -DSTATUS5=0
          -DSTEP6=FPSPM32.COM "-DOUTPUT6=${fpspm32_report}" -DSAME_AS6=2 -DSTATUS6=0
          -DSTEP7=DPMIPATH.COM "-DOUTPUT7=^code 0058\nquery unanswered\n$" -DSTATUS7=0
          -DSTEP8=FPSPM32.COM "-DOUTPUT8=${fpspm32_report}" -DSAME_AS8=2 -DSTATUS8=0
          "-DSTEP9=FPSPM32.COM /RESIDENT" "-DOUTPUT9=^DPMI host: a DPMI host is installed already\n$" -DSTATUS9=1
          -DSTEP10=${memreport_name} "-DOUTPUT10=${dos_intact_report}" -DSTATUS10=0
          -P ${dpmi_session})
set_tests_properties(dos.pm32.resident_host_runs_programs_as_clients PROPERTIES LABELS dos TIMEOUT 180)
