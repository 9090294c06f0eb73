# The pm32 target on DOS under the project's DPMI host: the deliverable, the
# host's own test programs and the frame access, each run in DOSBox at fixed
# cycles, followed in the same session by other programs that must still run.

# The host's test programs: pm32 DOS clients of their own.
#                   program         DOS name
set(dpmi_programs   selector_probe  DPMIPROB.COM
                    functions       DPMIFUNC.COM
                    fault           DPMIFLT.COM
                    constructor_probe DPMICTOR.COM
                    clock_probe     DPMICLK.COM
                    exit_probe      DPMIEXIT.COM
                    stack_probe     DPMISTK.COM
                    memory_probe    DPMIMEM.COM
                    heap_probe      DPMIHEAP.COM
                    dos_memory_probe DPMIDOSM.COM
                    large_image_probe DPMIBIG.COM
                    interrupt_faults DPMIIRQF.COM)
while(dpmi_programs)
  list(POP_FRONT dpmi_programs program dos_name)
  gfx13_dos_test_program(dpmi_${program} pm32 ${dos_name} ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_${program}.cpp
    DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
endwhile()

get_target_property(fpspm32 fpsbench-pm32 GFX13_DOS_PROGRAM)
get_target_property(memreport memreport-l86 GFX13_DOS_PROGRAM)
get_target_property(probe dpmi_selector_probe GFX13_DOS_PROGRAM)
get_target_property(memreport_name memreport-l86 GFX13_DOS_NAME)

# A host test program's exact output (<expected>) and status 0, then the
# real-mode program that shows DOS intact, in one session; any further
# arguments are settings of the session (-DTIMEOUT=...).
function(gfx13_pm32_probe_test name program expected)
  gfx13_dos_session_test(pm32.${name} FILES ${CMAKE_CURRENT_BINARY_DIR}/${program} ${memreport} ${ARGN}
    STEP ${program} STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/${expected}
    STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")
endfunction()

gfx13_report_form(fpsbench-pm32 fpspm32_form)
gfx13_report_pattern(${fpspm32_form} fpspm32_report)
gfx13_dos_session_test(pm32.fpsbench_report_then_dos_intact FILES ${fpspm32} ${memreport}
  STEP FPSPM32.COM STATUS 0 OUTPUT "${fpspm32_report}"
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# The tick clock follows emulated time: at twice the cycles the run takes half
# as long. (N makes the slower run about 8 emulated seconds.)
set(cycles 6000)
math(EXPR twice_cycles "2 * ${cycles}")
foreach(c ${cycles} ${twice_cycles})
  gfx13_dos_run_test(pm32.fpsbench_report_at_${c}_cycles ${fpspm32} -DCYCLES=${c} "-DREPORT=${fpspm32_report}"
    -DSAVE=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${c}.txt)
  set_tests_properties(dos.pm32.fpsbench_report_at_${c}_cycles PROPERTIES FIXTURES_SETUP fpsbench_pm32_reports)
endforeach()
gfx13_dos_test(pm32.fpsbench_rate_follows_cycles ${CMAKE_COMMAND} -DSLOW=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${cycles}.txt
          -DFAST=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${twice_cycles}.txt
          -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/rate_follows_cycles.cmake)
set_tests_properties(dos.pm32.fpsbench_rate_follows_cycles PROPERTIES FIXTURES_REQUIRED fpsbench_pm32_reports)

# The tick clock only moves forward, also across interrupts off for longer
# than a timer period, and keeps with the BIOS count (probes/dpmi_clock_probe.cpp).
gfx13_pm32_probe_test(tick_clock_forward DPMICLK.COM probes/dpmi_clock_probe.expected -DTIMEOUT=170)

# Memory above 1 MB through 0500h-0503h with 63 MB in the machine
# (probes/dpmi_memory_probe.cpp) and through the heap (probes/dpmi_heap_probe.cpp), then DOS
# intact.
# A program past 64 KB and past conventional memory: its 1 MB of static data
# and its generated code (probes/dpmi_large_image_probe.cpp) run from above 1 MB,
# then DOS intact; the file holds at least 200 KB of image.
gfx13_pm32_probe_test(large_image DPMIBIG.COM probes/dpmi_large_image_probe.expected)
# ... the same without an XMS driver, from the BIOS's extended memory.
gfx13_pm32_probe_test(large_image_without_xms DPMIBIG.COM probes/dpmi_large_image_probe.expected -DXMS=false)
# With no memory above 1 MB a program refuses, with or without the driver,
# and DOS runs on.
set(no_extended_memory "^DPMI host: not enough memory above 1 MB for the program\n$")
foreach(variant "" _without_xms)
  set(xms)
  if(variant)
    set(xms -DXMS=false)
  endif()
  gfx13_dos_session_test(pm32.no_memory_above_1_mb${variant} FILES ${fpspm32} ${memreport} -DMEMSIZE=1 ${xms}
    STEP FPSPM32.COM STATUS 1 OUTPUT "${no_extended_memory}"
    STEP ${memreport_name} STATUS 0 OUTPUT "${memory_report_10}")
endforeach()
gfx13_dos_test(pm32.large_image_file_size ${CMAKE_COMMAND} -DFILE=${CMAKE_CURRENT_BINARY_DIR}/DPMIBIG.COM -DLEAST=204800
          -P ${CMAKE_CURRENT_SOURCE_DIR}/runs/file_at_least.cmake)

gfx13_dos_session_test(pm32.extended_memory
  FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIMEM.COM ${CMAKE_CURRENT_BINARY_DIR}/DPMIHEAP.COM ${memreport}
  -DMEMSIZE=63 -DTIMEOUT=170
  STEP DPMIMEM.COM STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_memory_probe.expected
  STEP DPMIHEAP.COM STATUS 0 OUTPUT "^malloc 32 MB: yes\nwritten and read back: yes\nfreed and had again: yes\n$"
  STEP ${memreport_name} STATUS 0 OUTPUT "${memory_report_1008}")

# DOS memory blocks through 0100h-0102h (probes/dpmi_dos_memory_probe.cpp), then DOS
# intact.
gfx13_pm32_probe_test(dos_memory DPMIDOSM.COM probes/dpmi_dos_memory_probe.expected)

# Frame stores through a selector of its own read back by the BIOS, the BIOS
# clock counting on, FS cleared when its selector is freed, and the exit
# status from the command line; twice in one session, then a real-mode program.
gfx13_dos_session_test(pm32.dpmi_selector_probe FILES ${probe} ${memreport}
  STEP "DPMIPROB.COM 3" STATUS 3 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_selector_probe.expected
  STEP DPMIPROB.COM STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_selector_probe.expected
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# int 31h with good and bad arguments: carry flags and error codes as the DPMI
# standard gives them (probes/dpmi_functions.expected, which the emulated host must
# print too), then the real-mode calls only a DOS host makes.
gfx13_dos_session_test(pm32.dpmi_functions FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIFUNC.COM ${memreport}
  STEP DPMIFUNC.COM STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_functions.expected
  STEP "DPMIFUNC.COM real" STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_real_mode_calls.expected
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# CPU exceptions end the program with the exception's name, the faulting
# address (the one the program announced) and exit status 255; DOS runs on,
# also after a page fault (a read where no page is mapped).
set(fault_address "faulting instruction at ([0-9A-F]+)\nDPMI host: ")
gfx13_dos_session_test(pm32.dpmi_faults FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIFLT.COM ${memreport}
  STEP "DPMIFLT.COM divide" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}divide error \\(exception 00h\\) at 0028:([0-9A-F]+)\n$"
  STEP "DPMIFLT.COM opcode" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}invalid opcode \\(exception 06h\\) at 0028:([0-9A-F]+)\n$"
  STEP "DPMIFLT.COM freed" STATUS 255 SAME_GROUPS
       OUTPUT "^selector ([0-9A-F]+), faulting instruction at [0-9A-F]+\nDPMI host: general protection fault \\(exception 0Dh, error code ([0-9A-F]+)h\\) at 0028:[0-9A-F]+\n$"
  STEP "DPMIFLT.COM unmapped" STATUS 255 SAME_GROUPS
       OUTPUT "^${fault_address}page fault \\(exception 0Eh, error code 0000h\\) at 0028:([0-9A-F]+)\n$"
  STEP DPMIFLT.COM STATUS 0 OUTPUT "^no fault\n$"
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# With IRQ 5 left in service (DOSBox's Sound Blaster moved to IRQ 5, its
# interrupt answered by a bare IRET), a general protection fault, which the
# CPU raises on the vector the BIOS gives IRQ 5, is still reported as one.
gfx13_dos_session_test(pm32.fault_with_irq5_stuck FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIFLT.COM ${memreport}
  -DSOUND_BLASTER_IRQ=5
  STEP "DPMIFLT.COM stuck" STATUS 255 SAME_GROUPS
       OUTPUT "^sound card found, IRQ 5 in service\nselector [0-9A-F]+, faulting instruction at ([0-9A-F]+)\nDPMI host: general protection fault \\(exception 0Dh, error code [0-9A-F]+h\\) at 0028:([0-9A-F]+)\n$"
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# Every way a program can end leaves the machine as the host found it: the
# real-mode checker (probes/machine_state.asm) prints the same before the first and
# after each one, in one session. `abort` is DOS ending the program from inside
# a real-mode service, as it does on Ctrl-C or a critical error's Abort, while
# the host is in real mode on the program's behalf.
set(machine_state ${CMAKE_CURRENT_BINARY_DIR}/MACHINE.COM)
add_custom_command(OUTPUT ${machine_state}
  COMMAND ${GFX13_NASM} -f bin -o ${machine_state} ${CMAKE_CURRENT_SOURCE_DIR}/probes/machine_state.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/probes/machine_state.asm VERBATIM)
add_custom_target(machine_state_checker ALL DEPENDS ${machine_state})
#                   way         status  output
set(exit_ways       4c          7       "^$"
                    20          0       "^$"
                    00          0       "^$"
                    4c300       7       "^$"
                    20300       0       "^$"
                    00300       0       "^$"
                    exception   255     "^DPMI host: invalid opcode"
                    rate3       7       "^$"
                    abort       9       "^$")
set(exit_steps STEP MACHINE.COM STATUS 0
  OUTPUT "^masks [0-9A-F]+ [0-9A-F]+\ntimer 3[0-9A-F]\ncounter 0 at the full count\nin service 00 00\nIRQ 0 on vector 08h\n")
set(steps_so_far 1)
while(exit_ways)
  list(POP_FRONT exit_ways way status output)
  list(APPEND exit_steps STEP "DPMIEXIT.COM ${way}" STATUS ${status} OUTPUT "${output}"
                         STEP MACHINE.COM STATUS 0 SAME_AS 1)
  math(EXPR steps_so_far "${steps_so_far} + 2")
endwhile()
# Last, counter 0 left in mode 2 by a parent: the host keeps it.
math(EXPR mode2_step "${steps_so_far} + 1")
list(APPEND exit_steps STEP "MACHINE.COM 2" STATUS 0 OUTPUT "\ntimer 34\n"
                       STEP "DPMIEXIT.COM 4c" STATUS 7 OUTPUT "^$"
                       STEP MACHINE.COM STATUS 0 SAME_AS ${mode2_step})
gfx13_dos_session_test(pm32.every_exit_restores_the_machine
  FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIEXIT.COM ${machine_state} -DTIMEOUT=170 ${exit_steps})

# The guarded stack: recursion that fits returns; deeper, at every depth, the
# program ends with the overflow named and exit status 255, and DOS runs on.
# 0300h copies stack words only from inside the stack segment.
# The default stack is 64 KB; the same probe with a 16 KB stack, set as a
# client sets it.
gfx13_dos_test_program(dpmi_stack_probe_16k pm32 DPMISTK1.COM ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_stack_probe.cpp
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
target_link_options(dpmi_stack_probe_16k PRIVATE -Wl,--defsym=__stack_size=16384)
set(stack_overflow "^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at 0028:[0-9A-F]+\n$")
set(stack_steps STEP "DPMISTK1.COM 40" STATUS 0 OUTPUT "^returned from depth 40\n$"
                STEP "DPMISTK.COM 250" STATUS 0 OUTPUT "^returned from depth 250\n$"
                STEP "DPMISTK.COM 300" STATUS 255 OUTPUT "${stack_overflow}")
foreach(depth 80 110 200 1000 100000)
  list(APPEND stack_steps STEP "DPMISTK1.COM ${depth}" STATUS 255 OUTPUT "${stack_overflow}")
endforeach()
gfx13_dos_session_test(pm32.stack_overflow_reported
  FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMISTK.COM ${CMAKE_CURRENT_BINARY_DIR}/DPMISTK1.COM ${memreport}
  ${stack_steps}
  STEP "DPMISTK.COM words" STATUS 0
       OUTPUT "^0300h 16 words inside the stack segment: carry 0\n0300h 64 words past its limit: carry 1, error 8021\n$"
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")
# A program whose memory runs past 44 MB (memsize=63): its guard page's
# entry lies more than 64 KB past the host, and an overflow is still reported.
# (DOSBox checks no segment limits, so it would pass here even through a
# reach a real 80386 faults on; the host writes the entry by linear address.)
gfx13_dos_test_program(dpmi_stack_probe_far pm32 DPMISTKF.COM ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_stack_probe.cpp
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
target_link_options(dpmi_stack_probe_far PRIVATE -Wl,--defsym=__heap_size=50331648)
gfx13_dos_session_test(pm32.stack_overflow_reported_far_up FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMISTKF.COM ${memreport}
  -DMEMSIZE=63
  STEP "DPMISTKF.COM 250" STATUS 0 OUTPUT "^returned from depth 250\n$"
  STEP "DPMISTKF.COM 300" STATUS 255 OUTPUT "${stack_overflow}"
  STEP ${memreport_name} STATUS 0 OUTPUT "${memory_report_1008}")

# The start-up's promises (probes/start_up_probe.cpp) kept by the pm32 start-up too.
gfx13_start_up_tests(pm32 start_up_probe_pm32 STARTPM.COM pm32.start_up_)

# linear_selector exists before the static constructors run: one of them reads
# the BIOS's video mode (text mode 3) through it.
gfx13_dos_run_test(pm32.linear_selector_in_static_constructor ${CMAKE_CURRENT_BINARY_DIR}/DPMICTOR.COM
  "-DEXPECT=selector in constructor: non-zero\nvideo mode seen there: 03\n")

# The mouse interface through 0300h and DOSBox's mouse driver (probes/mouse_probe.cpp).
gfx13_mouse_probe_test(pm32 MOUSEPM.COM)

# The host's refusals: assembled with processor readings of an 8086, an 80286,
# an 80386 under a virtual-8086 monitor (probes/dpmi_cpu_probe.inc) and one without a
# floating-point unit (probes/dpmi_fpu_absent.inc), each prints
# its reason and exits with status 1 having changed nothing, so the real host
# runs the selector probe right after them.
get_target_property(dpmi_host gfx13_dos_startup_pm32 GFX13_DPMI_HOST)
get_filename_component(dpmi_host_dir ${dpmi_host} DIRECTORY)
file(GLOB dpmi_host_sources ${dpmi_host_dir}/*.asm ${dpmi_host_dir}/*.inc)
get_property(dpmi_host_generated_dir GLOBAL PROPERTY GFX13_DPMI_HOST_GENERATED_DIR)
set(message_old_cpu "DPMI host: this program needs a 386 or later processor\n")
set(message_no_fpu "DPMI host: this program needs a floating-point unit \\(an 80387 or later\\)\n")
set(message_v86 "DPMI host: DOS runs in virtual-8086 mode under a memory manager, and this host needs real mode\n")
#                   CPU    V86  FPU  DOS name
set(refusal_cases   8086   0    1    DPMI8086.COM
                    80286  0    1    DPMI286.COM
                    80386  1    1    DPMIV86.COM
                    80386  0    0    DPMINFPU.COM)
set(refusal_files)
set(refusal_steps)
while(refusal_cases)
  list(POP_FRONT refusal_cases cpu v86 fpu dos_name)
  set(fpu_probe)
  if(NOT fpu)
    set(fpu_probe "-DFPU_PROBE=\"${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_fpu_absent.inc\"")
  endif()
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${dos_name}
    COMMAND ${GFX13_NASM} -f bin -I ${dpmi_host_dir}/ -I ${dpmi_host_generated_dir}/ "-DCPU_PROBE=\"${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_cpu_probe.inc\"" ${fpu_probe}
            -DSIMULATED_CPU=${cpu} -DSIMULATED_V86=${v86} "-DPROGRAM_IMAGE=\"$<TARGET_FILE:dpmi_selector_probe>.image\""
            -o ${CMAKE_CURRENT_BINARY_DIR}/${dos_name} ${dpmi_host}
    DEPENDS dpmi_selector_probe ${dpmi_host_sources} ${dpmi_host_generated_dir}/pc_constants.inc ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_cpu_probe.inc
            ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_fpu_absent.inc
    COMMENT "DPMI host answering as ${cpu}, V86 ${v86}, FPU ${fpu}: ${dos_name}" VERBATIM)
  list(APPEND refusal_files ${CMAKE_CURRENT_BINARY_DIR}/${dos_name})
  if(v86)
    set(message "${message_v86}")
  elseif(NOT fpu)
    set(message "${message_no_fpu}")
  else()
    set(message "${message_old_cpu}")
  endif()
  list(APPEND refusal_steps STEP ${dos_name} STATUS 1 OUTPUT "^${message}$")
endwhile()
add_custom_target(dpmi_refusal_programs ALL DEPENDS ${refusal_files})
gfx13_dos_session_test(pm32.dpmi_refusals FILES ${refusal_files} ${probe} ${refusal_steps}
  STEP DPMIPROB.COM STATUS 0 EXPECTED ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_selector_probe.expected)

set_tests_properties(dos.pm32.fpsbench_report_then_dos_intact dos.pm32.fpsbench_report_at_${cycles}_cycles
  dos.pm32.fpsbench_report_at_${twice_cycles}_cycles dos.pm32.fpsbench_rate_follows_cycles
  dos.pm32.dpmi_selector_probe dos.pm32.dpmi_functions dos.pm32.dpmi_faults dos.pm32.dpmi_refusals
  dos.pm32.start_up_without_arguments dos.pm32.start_up_after_a_dirty_run dos.pm32.mouse_driver_found
  dos.pm32.linear_selector_in_static_constructor dos.pm32.fault_with_irq5_stuck
  dos.pm32.tick_clock_forward dos.pm32.every_exit_restores_the_machine
  dos.pm32.stack_overflow_reported dos.pm32.extended_memory dos.pm32.dos_memory
  dos.pm32.large_image dos.pm32.large_image_file_size dos.pm32.large_image_without_xms
  dos.pm32.no_memory_above_1_mb dos.pm32.no_memory_above_1_mb_without_xms
  dos.pm32.stack_overflow_reported_far_up
  PROPERTIES LABELS dos TIMEOUT 180)
include(${CMAKE_CURRENT_SOURCE_DIR}/suites/resident_host.cmake)

# The interrupt paths' faults, each between two looks at the machine in one
# session: the program's own int 08h-0Fh, which share their vectors with the
# CPU's exceptions (three of them task gates), go to real mode and return; a
# stack overrun inside the host's entry for the timer's interrupt ends the
# program with the report and leaves no interrupt in service; so does a
# divide error in real-mode code run through 0300h.
set(interrupt_fault_steps STEP MACHINE.COM STATUS 0 OUTPUT "\nin service 00 00\nIRQ 0 on vector 08h\n")
foreach(vector 08 09 0a 0b 0c 0d 0e 0f)
  string(TOUPPER ${vector} shown)
  list(APPEND interrupt_fault_steps STEP "DPMIIRQF.COM int${vector}" STATUS 0 OUTPUT "^int ${shown}h returned\nno fault\n$")
endforeach()
list(APPEND interrupt_fault_steps
  STEP "DPMIIRQF.COM irq_overflow" STATUS 255 OUTPUT "^DPMI host: stack overflow \\(exception 0[CE]h"
  STEP MACHINE.COM STATUS 0 SAME_AS 1
  STEP "DPMIIRQF.COM real_mode_divide" STATUS 255
       OUTPUT "^DPMI host: divide error in real mode \\(exception 00h\\) at 0040:00F2\n$"
  STEP MACHINE.COM STATUS 0 SAME_AS 1)
gfx13_dos_session_test(pm32.interrupt_faults FILES ${CMAKE_CURRENT_BINARY_DIR}/DPMIIRQF.COM ${machine_state}
  ${interrupt_fault_steps})
