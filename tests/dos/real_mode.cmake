# The real-mode start-up beyond its processor check: the floating-point unit
# check, CPU exceptions ending a program cleanly, the memory block it is given,
# an environment without strings and quoted arguments.

# The floating-point decision on the readings of machines with and without a
# unit, and a start-up whose probe finds none refusing to run.
add_executable(fpu_decision_probe fpu_decision_probe.cpp)
target_link_libraries(fpu_decision_probe PRIVATE gfx13::large)
gfx13_dos_program(fpu_decision_probe NAME FPUDEC.COM)
get_target_property(program fpu_decision_probe GFX13_DOS_PROGRAM)
gfx13_dos_test(fpu_check.decision ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program}
  "-DEXPECT=no unit, nothing answers: refused\nno unit, emulation bit set: refused\nno unit, status read as zero: refused\n80387: runs\n8087 control word: runs\nthis machine: runs\n"
  -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)

gfx13_start_up_with_probe(startup_without_fpu fpu_probe.cpp fpu_probe_absent.cpp)
add_executable(no_fpu_program refused_program.cpp)
target_link_libraries(no_fpu_program PRIVATE gfx13::small)
gfx13_dos_program(no_fpu_program NAME NOFPU.COM STARTUP startup_without_fpu)
get_target_property(program no_fpu_program GFX13_DOS_PROGRAM)
gfx13_dos_test(fpu_check.refuses_a_machine_without_one ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program}
  "-DEXPECT=This program needs a floating-point unit (an 80387 or compatible).\n" -DSTATUS=1
  -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)

# The integer-only programs hold no x87 instruction: their start-up leaves the
# unit alone.
find_program(GFX13_OBJDUMP objdump REQUIRED)
set(integer_programs)
foreach(name IN LISTS GFX13_DELIVERABLES)
  if(name MATCHES "-int$")
    list(APPEND integer_programs $<TARGET_FILE:${name}>)
  endif()
endforeach()
gfx13_dos_test(int.programs_hold_no_x87_instruction ${CMAKE_COMMAND} -DOBJDUMP=${GFX13_OBJDUMP}
  "-DFILES=${integer_programs}" -P ${CMAKE_CURRENT_SOURCE_DIR}/check_no_x87.cmake)

# CPU exceptions: the message with the faulting CS:IP the program announced and
# exit status 255 (vector 0Dh too, which IRQ 5 shares); then, in the same
# session, a program that does not fault, one that ends through DOS itself,
# the vector table as the first run found it, and another program.
add_executable(real_mode_fault real_mode_fault.cpp)
target_link_libraries(real_mode_fault PRIVATE gfx13::small)
gfx13_dos_program(real_mode_fault NAME RMFAULT.COM)
get_target_property(fault_program real_mode_fault GFX13_DOS_PROGRAM)
get_target_property(memreport memreport-int GFX13_DOS_PROGRAM)
get_target_property(memreport_name memreport-int GFX13_DOS_NAME)
set(fault_address "faulting instruction at ([0-9A-F]+:[0-9A-F]+)\nCPU exception: ")
add_test(NAME dos.real_mode.exceptions_end_the_program
  COMMAND ${CMAKE_COMMAND} "-DFILES=${fault_program};${memreport}" -DSTEPS=8
          "-DSTEP1=RMFAULT.COM vectors" "-DOUTPUT1=^(.. [0-9A-F]+:[0-9A-F]+\n)+no fault\n$" -DSTATUS1=0
          "-DSTEP2=RMFAULT.COM divide" -DSTATUS2=255 -DSAME_GROUPS2=1
          "-DOUTPUT2=^${fault_address}divide error \\(exception 00h\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
          "-DSTEP3=RMFAULT.COM opcode" -DSTATUS3=255 -DSAME_GROUPS3=1
          "-DOUTPUT3=^${fault_address}invalid opcode \\(exception 06h\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
          "-DSTEP4=RMFAULT.COM shared" -DSTATUS4=255 -DSAME_GROUPS4=1
          "-DOUTPUT4=^${fault_address}general protection fault \\(exception 0Dh\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
          -DSTEP5=RMFAULT.COM "-DOUTPUT5=^no fault\n$" -DSTATUS5=0
          "-DSTEP6=RMFAULT.COM exit" "-DOUTPUT6=^$" -DSTATUS6=7
          "-DSTEP7=RMFAULT.COM vectors" "-DOUTPUT7=no fault" -DSAME_AS7=1 -DSTATUS7=0
          -DSTEP8=${memreport_name} "-DOUTPUT8=^256 pages of 64 Kilobyte Segments\n$" -DSTATUS8=0
          -P ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_session.cmake)
set_tests_properties(dos.real_mode.exceptions_end_the_program PROPERTIES LABELS dos TIMEOUT 180)

# The launcher: a memory block that holds the program's file but not its .bss
# and stack, refused with the block above it untouched (a start-up that
# cleared .bss or moved the stack regardless overwrote the next memory control
# block, or hung DOSBox with the benchmark); an environment without strings;
# quoted arguments through the same start-up probe. Block sizes count from the
# file's, so they hold as the programs grow.
add_executable(launcher launcher.cpp)
target_link_libraries(launcher PRIVATE gfx13::small)
gfx13_dos_program(launcher NAME LAUNCH.COM)
get_target_property(launcher launcher GFX13_DOS_PROGRAM)
get_target_property(start_up_probe start_up_probe GFX13_DOS_PROGRAM)
get_target_property(fpsbench fpsbench-l86 GFX13_DOS_PROGRAM)
get_target_property(fpsbench_name fpsbench-l86 GFX13_DOS_NAME)
set(start_up_report "constructed\nmain: 0 non-zero bytes in .bss\nargv\\[0\\] C:/STARTUP.COM\n")
add_test(NAME dos.real_mode.start_up_in_a_small_block_and_without_environment
  COMMAND ${CMAKE_COMMAND} "-DFILES=${launcher};${start_up_probe};${fpsbench}" -DSTEPS=4
          "-DSTEP1=LAUNCH.COM small +64 STARTUP.COM" -DSTATUS1=0
          "-DOUTPUT1=^Not enough memory for this program.\nchild exit status 1\nthe next memory control block is intact\n$"
          "-DSTEP2=LAUNCH.COM small +150 ${fpsbench_name}" -DSTATUS2=0
          "-DOUTPUT2=^Not enough memory for this program.\nchild exit status 1\nthe next memory control block is intact\n$"
          "-DSTEP3=LAUNCH.COM noenv STARTUP.COM" -DSTATUS3=0
          "-DOUTPUT3=^${start_up_report}destroyed\nchild exit status 0\n$"
          "-DSTEP4=STARTUP.COM \"a b\" \"\" x\"y z\"" -DSTATUS4=3
          "-DOUTPUT4=^${start_up_report}argv\\[1\\] a b\nargv\\[2\\] \nargv\\[3\\] xy z\ndestroyed\n$"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_session.cmake)
set_tests_properties(dos.real_mode.start_up_in_a_small_block_and_without_environment PROPERTIES LABELS dos TIMEOUT 180)
