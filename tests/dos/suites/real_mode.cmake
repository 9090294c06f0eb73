# The real-mode start-up beyond its processor check: the floating-point unit
# check, CPU exceptions ending a program cleanly, the memory block it is given,
# an environment without strings and quoted arguments.

# The floating-point decision on the readings of machines with and without a
# unit, and a start-up whose probe finds none refusing to run.
gfx13_dos_test_program(fpu_decision_probe large FPUDEC.COM probes/fpu_decision_probe.cpp)
gfx13_dos_run_test(fpu_check.decision ${program}
  "-DEXPECT=no unit, nothing answers: refused\nno unit, emulation bit set: refused\nno unit, status read as zero: refused\n80387: runs\n8087 control word: runs\nthis machine: runs\n")

gfx13_start_up_with_probe(startup_without_fpu fpu_probe.cpp probes/fpu_probe_absent.cpp)
gfx13_dos_test_program(no_fpu_program small NOFPU.COM probes/refused_program.cpp STARTUP startup_without_fpu)
gfx13_dos_run_test(fpu_check.refuses_a_machine_without_one ${program}
  "-DEXPECT=This program needs a floating-point unit (an 80387 or compatible).\n" -DSTATUS=1)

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
  "-DFILES=${integer_programs}" -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/check_no_x87.cmake)

# CPU exceptions: the message with the faulting CS:IP the program announced and
# exit status 255 (vector 0Dh too, which IRQ 5 shares); then, in the same
# session, a program that does not fault, one that ends through DOS itself,
# the vector table as the first run found it, and another program.
gfx13_dos_test_program(real_mode_fault small RMFAULT.COM probes/real_mode_fault.cpp)
set(fault_program ${program})
get_target_property(memreport memreport-int GFX13_DOS_PROGRAM)
get_target_property(memreport_name memreport-int GFX13_DOS_NAME)
set(fault_address "faulting instruction at ([0-9A-F]+:[0-9A-F]+)\nCPU exception: ")
gfx13_dos_session_test(real_mode.exceptions_end_the_program FILES ${fault_program} ${memreport}
  STEP "RMFAULT.COM vectors" STATUS 0 OUTPUT "^(.. [0-9A-F]+:[0-9A-F]+\n)+no fault\n$"
  STEP "RMFAULT.COM divide" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}divide error \\(exception 00h\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
  STEP "RMFAULT.COM opcode" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}invalid opcode \\(exception 06h\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
  STEP "RMFAULT.COM shared" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}general protection fault \\(exception 0Dh\\) at ([0-9A-F]+:[0-9A-F]+)\n$"
  STEP RMFAULT.COM STATUS 0 OUTPUT "^no fault\n$"
  STEP "RMFAULT.COM exit" STATUS 7 OUTPUT "^$"
  STEP "RMFAULT.COM vectors" STATUS 0 OUTPUT "no fault" SAME_AS 1
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")
set_tests_properties(dos.real_mode.exceptions_end_the_program PROPERTIES LABELS dos TIMEOUT 180)

# The launcher: a memory block that holds the program's file but not its .bss
# and stack, refused with the block above it untouched (a start-up that
# cleared .bss or moved the stack regardless overwrote the next memory control
# block, or hung DOSBox with the benchmark); an environment without strings;
# quoted arguments through the same start-up probe. Block sizes count from the
# file's, so they hold as the programs grow.
gfx13_dos_test_program(launcher small LAUNCH.COM probes/launcher.cpp)
set(launcher ${program})
get_target_property(start_up_probe start_up_probe GFX13_DOS_PROGRAM)
get_target_property(fpsbench fpsbench-l86 GFX13_DOS_PROGRAM)
get_target_property(fpsbench_name fpsbench-l86 GFX13_DOS_NAME)
set(start_up_report "constructed\nmain: 0 non-zero bytes in .bss\nargv\\[0\\] C:/STARTUP.COM\n")
gfx13_dos_session_test(real_mode.start_up_in_a_small_block_and_without_environment
  FILES ${launcher} ${start_up_probe} ${fpsbench}
  STEP "LAUNCH.COM small +64 STARTUP.COM" STATUS 0
       OUTPUT "^Not enough memory for this program.\nchild exit status 1\nthe next memory control block is intact\n$"
  STEP "LAUNCH.COM small +150 ${fpsbench_name}" STATUS 0
       OUTPUT "^Not enough memory for this program.\nchild exit status 1\nthe next memory control block is intact\n$"
  STEP "LAUNCH.COM noenv STARTUP.COM" STATUS 0 OUTPUT "^${start_up_report}destroyed\nchild exit status 0\n$"
  STEP "STARTUP.COM \"a b\" \"\" x\"y z\"" STATUS 3
       OUTPUT "^${start_up_report}argv\\[1\\] a b\nargv\\[2\\] \nargv\\[3\\] xy z\ndestroyed\n$")
set_tests_properties(dos.real_mode.start_up_in_a_small_block_and_without_environment PROPERTIES LABELS dos TIMEOUT 180)

# A fault in a program a gfx13 program started (one of no start-up of ours,
# so that the parent's exception hooks take it): the child ends with the
# report and status 255, and the parent's hooks stay, catching its own divide
# error after.
set(divide_child ${CMAKE_CURRENT_BINARY_DIR}/DIVIDE.COM)
add_custom_command(OUTPUT ${divide_child}
  COMMAND ${GFX13_NASM} -f bin -o ${divide_child} ${CMAKE_CURRENT_SOURCE_DIR}/probes/divide_by_zero.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/probes/divide_by_zero.asm VERBATIM)
add_custom_target(divide_child ALL DEPENDS ${divide_child})
gfx13_dos_session_test(real_mode.a_child_fault_leaves_the_parent_protected FILES ${launcher} ${divide_child} ${machine_state}
  STEP MACHINE.COM STATUS 0 OUTPUT "\nin service 00 00\n"
  STEP "LAUNCH.COM divide DIVIDE.COM" STATUS 255
       OUTPUT "^dividing\nCPU exception: divide error \\(exception 00h\\) at [0-9A-F:]+\nchild exit status 255\nCPU exception: divide error \\(exception 00h\\) at [0-9A-F:]+\n$"
  STEP MACHINE.COM STATUS 0 SAME_AS 1)
