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
                    large_image_probe DPMIBIG.COM)
while(dpmi_programs)
  list(POP_FRONT dpmi_programs program dos_name)
  add_executable(dpmi_${program} ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_${program}.cpp)
  target_link_libraries(dpmi_${program} PRIVATE gfx13::pm32)
  set_target_properties(dpmi_${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  gfx13_dos_program(dpmi_${program} NAME ${dos_name} DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
endwhile()

set(dpmi_session ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_session.cmake)
set(dos_intact_report "^256 pages of 64 Kilobyte Segments\n$")
get_target_property(fpspm32 fpsbench-pm32 GFX13_DOS_PROGRAM)
get_target_property(memreport memreport-l86 GFX13_DOS_PROGRAM)
get_target_property(probe dpmi_selector_probe GFX13_DOS_PROGRAM)
get_target_property(memreport_name memreport-l86 GFX13_DOS_NAME)

# A host test program's exact output (<expected>) and status 0, then the
# real-mode program that shows DOS intact, in one session; any further
# arguments go to dpmi_session.cmake.
function(gfx13_pm32_probe_test name program expected)
  add_test(NAME dos.pm32.${name}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/${program};${memreport}" -DSTEPS=2 ${ARGN}
            -DSTEP1=${program} -DEXPECTED1=${CMAKE_CURRENT_SOURCE_DIR}/${expected} -DSTATUS1=0
            -DSTEP2=${memreport_name} "-DOUTPUT2=${dos_intact_report}" -DSTATUS2=0
            -P ${dpmi_session})
endfunction()

set(fpspm32_report "^[0-9]+\\.[0-9][0-9][0-9][0-9][0-9][0-9] FPS\n$")
add_test(NAME dos.pm32.fpsbench_report_then_dos_intact
  COMMAND ${CMAKE_COMMAND} "-DFILES=${fpspm32};${memreport}" -DSTEPS=2
          -DSTEP1=FPSPM32.COM "-DOUTPUT1=${fpspm32_report}" -DSTATUS1=0
          -DSTEP2=${memreport_name} "-DOUTPUT2=${dos_intact_report}" -DSTATUS2=0
          -P ${dpmi_session})

# The tick clock follows emulated time: at twice the cycles the run takes half
# as long. (N makes the slower run about 8 emulated seconds.)
set(cycles 6000)
math(EXPR twice_cycles "2 * ${cycles}")
foreach(c ${cycles} ${twice_cycles})
  add_test(NAME dos.pm32.fpsbench_report_at_${c}_cycles
    COMMAND ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${fpspm32} -DCYCLES=${c} "-DREPORT=${fpspm32_report}"
            -DSAVE=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${c}.txt -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)
  set_tests_properties(dos.pm32.fpsbench_report_at_${c}_cycles PROPERTIES FIXTURES_SETUP fpsbench_pm32_reports)
endforeach()
add_test(NAME dos.pm32.fpsbench_rate_follows_cycles
  COMMAND ${CMAKE_COMMAND} -DSLOW=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${cycles}.txt
          -DFAST=${CMAKE_CURRENT_BINARY_DIR}/fpsbench-pm32-${twice_cycles}.txt
          -P ${CMAKE_CURRENT_SOURCE_DIR}/rate_follows_cycles.cmake)
set_tests_properties(dos.pm32.fpsbench_rate_follows_cycles PROPERTIES FIXTURES_REQUIRED fpsbench_pm32_reports)

# The tick clock only moves forward, also across interrupts off for longer
# than a timer period, and keeps with the BIOS count (dpmi_clock_probe.cpp).
gfx13_pm32_probe_test(tick_clock_forward DPMICLK.COM dpmi_clock_probe.expected -DTIMEOUT=170)

# Memory above 1 MB through 0500h-0503h with 63 MB in the machine
# (dpmi_memory_probe.cpp) and through the heap (dpmi_heap_probe.cpp), then DOS
# intact.
# A program past 64 KB and past conventional memory: its 1 MB of static data
# and its generated code (dpmi_large_image_probe.cpp) run from above 1 MB,
# then DOS intact; the file holds at least 200 KB of image.
gfx13_pm32_probe_test(large_image DPMIBIG.COM dpmi_large_image_probe.expected)
# ... the same without an XMS driver, from the BIOS's extended memory.
gfx13_pm32_probe_test(large_image_without_xms DPMIBIG.COM dpmi_large_image_probe.expected -DXMS=false)
# With no memory above 1 MB a program refuses, with or without the driver,
# and DOS runs on.
set(no_extended_memory "^DPMI host: not enough memory above 1 MB for the program\n$")
add_test(NAME dos.pm32.no_memory_above_1_mb
  COMMAND ${CMAKE_COMMAND} "-DFILES=${fpspm32};${memreport}" -DSTEPS=2 -DMEMSIZE=1
          -DSTEP1=FPSPM32.COM "-DOUTPUT1=${no_extended_memory}" -DSTATUS1=1
          -DSTEP2=${memreport_name} "-DOUTPUT2=^10 pages of 64 Kilobyte Segments\n$" -DSTATUS2=0
          -P ${dpmi_session})
add_test(NAME dos.pm32.no_memory_above_1_mb_without_xms
  COMMAND ${CMAKE_COMMAND} "-DFILES=${fpspm32};${memreport}" -DSTEPS=2 -DMEMSIZE=1 -DXMS=false
          -DSTEP1=FPSPM32.COM "-DOUTPUT1=${no_extended_memory}" -DSTATUS1=1
          -DSTEP2=${memreport_name} "-DOUTPUT2=^10 pages of 64 Kilobyte Segments\n$" -DSTATUS2=0
          -P ${dpmi_session})
add_test(NAME dos.pm32.large_image_file_size
  COMMAND ${CMAKE_COMMAND} -DFILE=${CMAKE_CURRENT_BINARY_DIR}/DPMIBIG.COM -DLEAST=204800
          -P ${CMAKE_CURRENT_SOURCE_DIR}/file_at_least.cmake)

add_test(NAME dos.pm32.extended_memory
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMIMEM.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMIHEAP.COM;${memreport}"
          -DSTEPS=3 -DMEMSIZE=63 -DTIMEOUT=170
          -DSTEP1=DPMIMEM.COM -DEXPECTED1=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_memory_probe.expected -DSTATUS1=0
          -DSTEP2=DPMIHEAP.COM "-DOUTPUT2=^malloc 32 MB: yes\nwritten and read back: yes\nfreed and had again: yes\n$" -DSTATUS2=0
          -DSTEP3=${memreport_name} "-DOUTPUT3=^1008 pages of 64 Kilobyte Segments\n$" -DSTATUS3=0
          -P ${dpmi_session})

# DOS memory blocks through 0100h-0102h (dpmi_dos_memory_probe.cpp), then DOS
# intact.
gfx13_pm32_probe_test(dos_memory DPMIDOSM.COM dpmi_dos_memory_probe.expected)

# Frame stores through a selector of its own read back by the BIOS, the BIOS
# clock counting on, FS cleared when its selector is freed, and the exit
# status from the command line; twice in one session, then a real-mode program.
add_test(NAME dos.pm32.dpmi_selector_probe
  COMMAND ${CMAKE_COMMAND} "-DFILES=${probe};${memreport}" -DSTEPS=3
          "-DSTEP1=DPMIPROB.COM 3" -DEXPECTED1=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_selector_probe.expected -DSTATUS1=3
          -DSTEP2=DPMIPROB.COM -DEXPECTED2=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_selector_probe.expected -DSTATUS2=0
          -DSTEP3=${memreport_name} "-DOUTPUT3=${dos_intact_report}" -DSTATUS3=0
          -P ${dpmi_session})

# int 31h with good and bad arguments: carry flags and error codes as the DPMI
# standard gives them (dpmi_functions.expected, which the emulated host must
# print too), then the real-mode calls only a DOS host makes.
add_test(NAME dos.pm32.dpmi_functions
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMIFUNC.COM;${memreport}" -DSTEPS=3
          -DSTEP1=DPMIFUNC.COM -DEXPECTED1=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_functions.expected -DSTATUS1=0
          "-DSTEP2=DPMIFUNC.COM real" -DEXPECTED2=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_real_mode_calls.expected -DSTATUS2=0
          -DSTEP3=${memreport_name} "-DOUTPUT3=${dos_intact_report}" -DSTATUS3=0
          -P ${dpmi_session})

# CPU exceptions end the program with the exception's name, the faulting
# address (the one the program announced) and exit status 255; DOS runs on,
# also after a page fault (a read where no page is mapped).
set(fault_address "faulting instruction at ([0-9A-F]+)\nDPMI host: ")
add_test(NAME dos.pm32.dpmi_faults
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMIFLT.COM;${memreport}" -DSTEPS=6
          "-DSTEP1=DPMIFLT.COM divide" -DSTATUS1=255 -DSAME_GROUPS1=1
          "-DOUTPUT1=^${fault_address}divide error \\(exception 00h\\) at 0028:([0-9A-F]+)\n$"
          "-DSTEP2=DPMIFLT.COM opcode" -DSTATUS2=255 -DSAME_GROUPS2=1
          "-DOUTPUT2=^${fault_address}invalid opcode \\(exception 06h\\) at 0028:([0-9A-F]+)\n$"
          "-DSTEP3=DPMIFLT.COM freed" -DSTATUS3=255 -DSAME_GROUPS3=1
          "-DOUTPUT3=^selector ([0-9A-F]+), faulting instruction at [0-9A-F]+\nDPMI host: general protection fault \\(exception 0Dh, error code ([0-9A-F]+)h\\) at 0028:[0-9A-F]+\n$"
          "-DSTEP4=DPMIFLT.COM unmapped" -DSTATUS4=255 -DSAME_GROUPS4=1
          "-DOUTPUT4=^${fault_address}page fault \\(exception 0Eh, error code 0000h\\) at 0028:([0-9A-F]+)\n$"
          -DSTEP5=DPMIFLT.COM "-DOUTPUT5=^no fault\n$" -DSTATUS5=0
          -DSTEP6=${memreport_name} "-DOUTPUT6=${dos_intact_report}" -DSTATUS6=0
          -P ${dpmi_session})

# With IRQ 5 left in service (DOSBox's Sound Blaster moved to IRQ 5, its
# interrupt answered by a bare IRET), a general protection fault, which the
# CPU raises on the vector the BIOS gives IRQ 5, is still reported as one.
add_test(NAME dos.pm32.fault_with_irq5_stuck
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMIFLT.COM;${memreport}" -DSTEPS=2 -DSOUND_BLASTER_IRQ=5
          "-DSTEP1=DPMIFLT.COM stuck" -DSTATUS1=255 -DSAME_GROUPS1=1
          "-DOUTPUT1=^sound card found, IRQ 5 in service\nselector [0-9A-F]+, faulting instruction at ([0-9A-F]+)\nDPMI host: general protection fault \\(exception 0Dh, error code [0-9A-F]+h\\) at 0028:([0-9A-F]+)\n$"
          -DSTEP2=${memreport_name} "-DOUTPUT2=${dos_intact_report}" -DSTATUS2=0
          -P ${dpmi_session})

# Every way a program can end leaves the machine as the host found it: the
# real-mode checker (machine_state.asm) prints the same before the first and
# after each one, in one session. `abort` is DOS ending the program from inside
# a real-mode service, as it does on Ctrl-C or a critical error's Abort, while
# the host is in real mode on the program's behalf.
set(machine_state ${CMAKE_CURRENT_BINARY_DIR}/MACHINE.COM)
add_custom_command(OUTPUT ${machine_state}
  COMMAND ${GFX13_NASM} -f bin -o ${machine_state} ${CMAKE_CURRENT_SOURCE_DIR}/machine_state.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/machine_state.asm VERBATIM)
add_custom_target(machine_state_checker ALL DEPENDS ${machine_state})
#                   way         status  output
set(exit_ways       4c          7       "^$"
                    20          0       "^$"
                    00          0       "^$"
                    4c300       7       "^$"
                    20300       0       "^$"
                    00300       0       "^$"
                    exception   255     "^DPMI host: invalid opcode"
                    abort       9       "^$")
set(exit_steps -DSTEP1=MACHINE.COM "-DOUTPUT1=^masks [0-9A-F]+ [0-9A-F]+\ntimer 3[0-9A-F]\nIRQ 0 on vector 08h\n" -DSTATUS1=0)
set(step 1)
while(exit_ways)
  list(POP_FRONT exit_ways way status output)
  math(EXPR program_step "${step} + 1")
  math(EXPR step "${step} + 2")
  list(APPEND exit_steps "-DSTEP${program_step}=DPMIEXIT.COM ${way}" -DSTATUS${program_step}=${status}
       "-DOUTPUT${program_step}=${output}" -DSTEP${step}=MACHINE.COM -DSAME_AS${step}=1 -DSTATUS${step}=0)
endwhile()
# Last, counter 0 left in mode 2 by a parent: the host keeps it.
math(EXPR mode2_step "${step} + 1")
math(EXPR program_step "${step} + 2")
math(EXPR step "${step} + 3")
list(APPEND exit_steps "-DSTEP${mode2_step}=MACHINE.COM 2" -DSTATUS${mode2_step}=0 "-DOUTPUT${mode2_step}=\ntimer 34\n"
     "-DSTEP${program_step}=DPMIEXIT.COM 4c" -DSTATUS${program_step}=7 "-DOUTPUT${program_step}=^$"
     -DSTEP${step}=MACHINE.COM -DSAME_AS${step}=${mode2_step} -DSTATUS${step}=0)
add_test(NAME dos.pm32.every_exit_restores_the_machine
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMIEXIT.COM;${machine_state}" -DSTEPS=${step}
          ${exit_steps} -DTIMEOUT=170 -P ${dpmi_session})

# The guarded stack: recursion that fits returns; deeper, at every depth, the
# program ends with the overflow named and exit status 255, and DOS runs on.
# 0300h copies stack words only from inside the stack segment.
# The default stack is 64 KB; the same probe with a 16 KB stack, set as a
# client sets it.
add_executable(dpmi_stack_probe_16k ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_stack_probe.cpp)
target_link_libraries(dpmi_stack_probe_16k PRIVATE gfx13::pm32)
target_link_options(dpmi_stack_probe_16k PRIVATE -Wl,--defsym=__stack_size=16384)
gfx13_dos_program(dpmi_stack_probe_16k NAME DPMISTK1.COM DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
set(stack_steps -DSTEP1=DPMISTK1.COM\ 40 "-DOUTPUT1=^returned from depth 40\n$" -DSTATUS1=0
                -DSTEP2=DPMISTK.COM\ 250 "-DOUTPUT2=^returned from depth 250\n$" -DSTATUS2=0
                -DSTEP3=DPMISTK.COM\ 300 -DSTATUS3=255
                "-DOUTPUT3=^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at 0028:[0-9A-F]+\n$")
set(step 3)
foreach(depth 80 110 200 1000 100000)
  math(EXPR step "${step} + 1")
  list(APPEND stack_steps "-DSTEP${step}=DPMISTK1.COM ${depth}" -DSTATUS${step}=255
       "-DOUTPUT${step}=^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at 0028:[0-9A-F]+\n$")
endforeach()
math(EXPR step "${step} + 1")
list(APPEND stack_steps -DSTEP${step}=DPMISTK.COM\ words -DSTATUS${step}=0
     "-DOUTPUT${step}=^0300h 16 words inside the stack segment: carry 0\n0300h 64 words past its limit: carry 1, error 8021\n$")
math(EXPR step "${step} + 1")
add_test(NAME dos.pm32.stack_overflow_reported
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMISTK.COM;${CMAKE_CURRENT_BINARY_DIR}/DPMISTK1.COM;${memreport}"
          -DSTEPS=${step} ${stack_steps}
          -DSTEP${step}=${memreport_name} "-DOUTPUT${step}=${dos_intact_report}" -DSTATUS${step}=0
          -P ${dpmi_session})
# A program whose memory runs past 44 MB (memsize=63): its guard page's
# entry lies more than 64 KB past the host, and an overflow is still reported.
# (DOSBox checks no segment limits, so it would pass here even through a
# reach a real 80386 faults on; the host writes the entry by linear address.)
add_executable(dpmi_stack_probe_far ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_stack_probe.cpp)
target_link_libraries(dpmi_stack_probe_far PRIVATE gfx13::pm32)
target_link_options(dpmi_stack_probe_far PRIVATE -Wl,--defsym=__heap_size=50331648)
gfx13_dos_program(dpmi_stack_probe_far NAME DPMISTKF.COM DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
add_test(NAME dos.pm32.stack_overflow_reported_far_up
  COMMAND ${CMAKE_COMMAND} "-DFILES=${CMAKE_CURRENT_BINARY_DIR}/DPMISTKF.COM;${memreport}" -DSTEPS=3 -DMEMSIZE=63
          -DSTEP1=DPMISTKF.COM\ 250 "-DOUTPUT1=^returned from depth 250\n$" -DSTATUS1=0
          -DSTEP2=DPMISTKF.COM\ 300 -DSTATUS2=255
          "-DOUTPUT2=^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at 0028:[0-9A-F]+\n$"
          -DSTEP3=${memreport_name} "-DOUTPUT3=^1008 pages of 64 Kilobyte Segments\n$" -DSTATUS3=0
          -P ${dpmi_session})

# The start-up's promises (start_up_probe.cpp) kept by the pm32 start-up too.
add_executable(start_up_probe_pm32 start_up_probe.cpp)
target_link_libraries(start_up_probe_pm32 PRIVATE gfx13::pm32)
gfx13_dos_program(start_up_probe_pm32 NAME STARTPM.COM)
get_target_property(program start_up_probe_pm32 GFX13_DOS_PROGRAM)
add_test(NAME dos.pm32.start_up_without_arguments
  COMMAND ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program}
          "-DEXPECT=constructed\nmain: 0 non-zero bytes in .bss\nargv[0] C:/STARTPM.COM\ndestroyed\n"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)
add_test(NAME dos.pm32.start_up_after_a_dirty_run
  COMMAND ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program} -DRUN_FIRST=dirty "-DARGS=  one\ttwo   three "
          -DSTATUS=3
          "-DEXPECT=constructed\nmain: 0 non-zero bytes in .bss\nargv[0] C:/STARTPM.COM\nargv[1] one\nargv[2] two\nargv[3] three\ndestroyed\n"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)

# linear_selector exists before the static constructors run: one of them reads
# the BIOS's video mode (text mode 3) through it.
add_test(NAME dos.pm32.linear_selector_in_static_constructor
  COMMAND ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${CMAKE_CURRENT_BINARY_DIR}/DPMICTOR.COM
          "-DEXPECT=selector in constructor: non-zero\nvideo mode seen there: 03\n"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)

# The mouse interface through 0300h and DOSBox's mouse driver (mouse_probe.cpp).
add_executable(mouse_probe_pm32 mouse_probe.cpp)
target_link_libraries(mouse_probe_pm32 PRIVATE gfx13::pm32)
gfx13_dos_program(mouse_probe_pm32 NAME MOUSEPM.COM)
get_target_property(program mouse_probe_pm32 GFX13_DOS_PROGRAM)
add_test(NAME dos.pm32.mouse_driver_found
  COMMAND ${CMAKE_COMMAND} -DRUNNER=${runner} -DPROGRAM=${program}
          "-DEXPECT=present fffe\ninside 1\nbuttons 0 0 0\n" -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)

# The host's refusals: assembled with processor readings of an 8086, an 80286,
# an 80386 under a virtual-8086 monitor (dpmi_cpu_probe.inc) and one without a
# floating-point unit (dpmi_fpu_absent.inc), each prints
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
set(step 0)
while(refusal_cases)
  list(POP_FRONT refusal_cases cpu v86 fpu dos_name)
  set(fpu_probe)
  if(NOT fpu)
    set(fpu_probe "-DFPU_PROBE=\"${CMAKE_CURRENT_SOURCE_DIR}/dpmi_fpu_absent.inc\"")
  endif()
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${dos_name}
    COMMAND ${GFX13_NASM} -f bin -I ${dpmi_host_dir}/ -I ${dpmi_host_generated_dir}/ "-DCPU_PROBE=\"${CMAKE_CURRENT_SOURCE_DIR}/dpmi_cpu_probe.inc\"" ${fpu_probe}
            -DSIMULATED_CPU=${cpu} -DSIMULATED_V86=${v86} "-DPROGRAM_IMAGE=\"$<TARGET_FILE:dpmi_selector_probe>.image\""
            -o ${CMAKE_CURRENT_BINARY_DIR}/${dos_name} ${dpmi_host}
    DEPENDS dpmi_selector_probe ${dpmi_host_sources} ${dpmi_host_generated_dir}/pc_constants.inc ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_cpu_probe.inc
            ${CMAKE_CURRENT_SOURCE_DIR}/dpmi_fpu_absent.inc
    COMMENT "DPMI host answering as ${cpu}, V86 ${v86}, FPU ${fpu}: ${dos_name}" VERBATIM)
  list(APPEND refusal_files ${CMAKE_CURRENT_BINARY_DIR}/${dos_name})
  math(EXPR step "${step} + 1")
  if(v86)
    set(message "${message_v86}")
  elseif(NOT fpu)
    set(message "${message_no_fpu}")
  else()
    set(message "${message_old_cpu}")
  endif()
  list(APPEND refusal_steps -DSTEP${step}=${dos_name} "-DOUTPUT${step}=^${message}$" -DSTATUS${step}=1)
endwhile()
add_custom_target(dpmi_refusal_programs ALL DEPENDS ${refusal_files})
math(EXPR step "${step} + 1")
add_test(NAME dos.pm32.dpmi_refusals
  COMMAND ${CMAKE_COMMAND} "-DFILES=${refusal_files};${probe}" -DSTEPS=${step} ${refusal_steps}
          -DSTEP${step}=DPMIPROB.COM -DEXPECTED${step}=${CMAKE_CURRENT_SOURCE_DIR}/dpmi_selector_probe.expected
          -DSTATUS${step}=0 -P ${dpmi_session})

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
include(${CMAKE_CURRENT_SOURCE_DIR}/resident_host.cmake)
