# Interrupt handlers and the tick clock on every DOS target: the probe
# (probes/interrupt_probe.cpp) on each, then the ways a program ends with the timer
# hooked and reprogrammed, and a fault inside a handler, each followed by the
# probe's own look at the vectors it hooks and the checker's at the machine
# (probes/machine_state.asm), in one session per target.
#                   target  DOS name
set(interrupt_probes large  IRQLRG.COM
                     small  IRQSML.COM
                     int    IRQINT.COM
                     pm32   IRQPM32.COM)
set(interrupt_calls "^hooked\ncalls 3, registers kept\nunhooked, vector as before\n$")
set(interrupt_refusals "^no handler: refused\nunknown bit: refused\nchain and end of interrupt: refused\nunhook of a vector not hooked: refused\nhooks held at once: 16\n$")
set(interrupt_ticks "^BIOS ticks 18, IRQ 0 handler 18, int 1Ch handler 18\n$")
set(tick_clock "^clock: 0 backward, within a tick of the BIOS count, many readings, steps under 4096, counter 0 as it was\n$")
set(machine_as_dos_has_it "\ncounter 0 at the full count\nin service 00 00\nIRQ 0 on vector 08h\n")
set(interrupt_vectors "^08 [0-9A-F]+\n1C [0-9A-F]+\n61 [0-9A-F]+\n$")
while(interrupt_probes)
  list(POP_FRONT interrupt_probes key dos_name)
  gfx13_dos_test_program(interrupt_probe_${key} ${key} ${dos_name} ${CMAKE_CURRENT_SOURCE_DIR}/probes/interrupt_probe.cpp
    DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
  set(steps STEP "${dos_name} vectors" STATUS 0 OUTPUT "${interrupt_vectors}"
            STEP MACHINE.COM STATUS 0 OUTPUT "${machine_as_dos_has_it}"
            STEP "${dos_name} calls" STATUS 0 OUTPUT "${interrupt_calls}"
            STEP "${dos_name} refusals" STATUS 0 OUTPUT "${interrupt_refusals}"
            STEP "${dos_name} ticks" STATUS 0 OUTPUT "${interrupt_ticks}"
            STEP "${dos_name} ticks_in_bios" STATUS 0 OUTPUT "${interrupt_ticks}"
            STEP "${dos_name} clock" STATUS 0 OUTPUT "${tick_clock}"
            STEP "${dos_name} rtc" STATUS 0 OUTPUT "^real-time clock: 1024 Hz within 2 %\n$")
  #                   way     status
  set(ways            return  0
                      exit    6
                      4c      5
                      00      0
                      20      0
                      divide  255)
  if(NOT key STREQUAL "pm32")
    list(APPEND ways far_4c 9)
  endif()
  while(ways)
    list(POP_FRONT ways way status)
    list(APPEND steps STEP "${dos_name} ${way}" STATUS ${status}
                      STEP "${dos_name} vectors" STATUS 0 SAME_AS 1
                      STEP MACHINE.COM STATUS 0 SAME_AS 2)
  endwhile()
  if(key STREQUAL "pm32")
    set(fault_report "^DPMI host: divide error")
  else()
    set(fault_report "^CPU exception: divide error")
  endif()
  list(APPEND steps STEP "${dos_name} tick_fault" STATUS 255 OUTPUT "${fault_report}"
                    STEP MACHINE.COM STATUS 0 SAME_AS 2)
  gfx13_dos_session_test(interrupts.${key} FILES ${program} ${machine_state} -DTIMEOUT=120 ${steps})
endwhile()
