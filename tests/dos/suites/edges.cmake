# The DPMI host, its loader and the pm32 heap at their edges
# (probes/dpmi_edge_probe.cpp), in two DOSBox sessions, each with the machine's state
# (probes/machine_state.asm) dumped before and after: it must read the same at the
# end, and so must DOS's and the XMS driver's memory and the vectors
# (probes/memory_state.asm).
gfx13_dos_test_program(dpmi_edge_probe pm32 DPMIEDGE.COM ${CMAKE_CURRENT_SOURCE_DIR}/probes/dpmi_edge_probe.cpp
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
set(edge_probe ${CMAKE_CURRENT_BINARY_DIR}/DPMIEDGE.COM)
set(machine_first STEP MACHINE.COM STATUS 0 OUTPUT "^masks [0-9A-F]+ [0-9A-F]+\ntimer 3[0-9A-F]\ncounter 0 at the full count\nin service 00 00\nIRQ 0 on vector 08h\n")
set(child_refused "^DPMI host: not enough memory above 1 MB for the program\nchild exit status 1\n$")
set(memory_state ${CMAKE_CURRENT_BINARY_DIR}/MEMSTATE.COM)
add_custom_command(OUTPUT ${memory_state}
  COMMAND ${GFX13_NASM} -f bin -o ${memory_state} ${CMAKE_CURRENT_SOURCE_DIR}/probes/memory_state.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/probes/memory_state.asm VERBATIM)
add_custom_target(memory_state_checker ALL DEPENDS ${memory_state})
set(memory_first STEP MEMSTATE.COM STATUS 0 OUTPUT "^DOS largest free block [0-9A-F]+\nmemory blocks [0-9A-F]+, free paragraphs [0-9A-F]+\n")

gfx13_dos_session_test(pm32.edges_of_memory_and_loading
  FILES ${edge_probe} ${machine_state} ${memory_state} ${launcher} ${memreport}
        ${CMAKE_CURRENT_BINARY_DIR}/DPMIEXIT.COM -DTIMEOUT=170
  ${machine_first} ${memory_first}
  # The block table counts handles, not the free holes between them...
  STEP "DPMIEDGE.COM holes" STATUS 0 OUTPUT "^8 KB after freeing every other 4 KB block: carry 0\n$"
  # ... and a shrink with every handle taken gives its pages back.
  STEP "DPMIEDGE.COM shrink" STATUS 0 OUTPUT "^8 KB blocks had: 64\none shrunk to 4 KB: carry 0\npages given back: 1\n$"
  # malloc gives its 0501h blocks back once wholly free.
  STEP "DPMIEDGE.COM growth" STATUS 0 OUTPUT "^900 KB blocks had: 14\nthen 3 MB: yes\n$"
  # A frame larger than the guard page still meets it: the compiler probes
  # every page of a large frame, before the heap below is touched.
  STEP "DPMIEDGE.COM frame" STATUS 255
       OUTPUT "^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at 0028:[0-9A-F]+\n$"
  # 0300h with its structure where no page is mapped: the caller's page
  # fault, before any real-mode call (for a real-mode interrupt as for DOS).
  STEP "DPMIEDGE.COM rmcall" STATUS 255
       OUTPUT "^DPMI host: page fault \\(exception 0Eh, error code 0000h\\) at 0028:[0-9A-F]+\n$"
  STEP "DPMIEDGE.COM rmcall10" STATUS 255
       OUTPUT "^DPMI host: page fault \\(exception 0Eh, error code 0000h\\) at 0028:[0-9A-F]+\n$"
  # ... and so is 0500h's.
  STEP "DPMIEDGE.COM info" STATUS 255
       OUTPUT "^DPMI host: page fault \\(exception 0Eh, error code 0000h\\) at 0028:[0-9A-F]+\n$"
  # A pm32 program whose environment holds no strings finds its own file.
  STEP "LAUNCH.COM noenv DPMIEDGE.COM child" STATUS 0 OUTPUT "^child ran\nchild exit status 5\n$"
  # A pm32 program started by a pm32 program finds no XMS memory left and
  # refuses; the parent runs on.
  STEP "DPMIEDGE.COM run DPMIEDGE.COM child" STATUS 0 OUTPUT "${child_refused}"
  # A real-mode parent's upper register halves, FS and GS across a pm32 child,
  # whichever way the child ends: its exit, DOS's own end of it through
  # 0300h, an exception, DOS ending it from inside a real-mode service.
  STEP "LAUNCH.COM regs DPMIEDGE.COM child" STATUS 0 OUTPUT "^child ran\nchild exit status 5\nchanged: none\n$"
  STEP "LAUNCH.COM regs DPMIEXIT.COM 00300" STATUS 0 OUTPUT "^child exit status 0\nchanged: none\n$"
  STEP "LAUNCH.COM regs DPMIEXIT.COM exception" STATUS 0
       OUTPUT "^DPMI host: invalid opcode [^\n]*\nchild exit status 255\nchanged: none\n$"
  STEP "LAUNCH.COM regs DPMIEXIT.COM abort" STATUS 0 OUTPUT "^child exit status 9\nchanged: none\n$"
  STEP MACHINE.COM STATUS 0 SAME_AS 1
  STEP MEMSTATE.COM STATUS 0 SAME_AS 2
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")

# Without an XMS driver and with 1 MB above the first.
gfx13_dos_session_test(pm32.edges_without_xms
  FILES ${edge_probe} ${machine_state} ${memory_state} ${launcher} ${memreport} -DXMS=false -DMEMSIZE=2
  ${machine_first} ${memory_first}
  # With little memory above 1 MB malloc still grows, by what it needs.
  STEP "DPMIEDGE.COM small" STATUS 0 OUTPUT "^malloc 100000: yes\n$"
  # The child's host must not take the parent's memory above 1 MB: int 15h
  # AH = 88h answers what lies below the parent's pool, none.
  STEP "DPMIEDGE.COM run DPMIEDGE.COM child" STATUS 0 OUTPUT "${child_refused}"
  # The registers across a pm32 child whose host took the BIOS's memory.
  STEP "LAUNCH.COM regs DPMIEDGE.COM child" STATUS 0 OUTPUT "^child ran\nchild exit status 5\nchanged: none\n$"
  STEP MACHINE.COM STATUS 0 SAME_AS 1
  STEP MEMSTATE.COM STATUS 0 SAME_AS 2
  STEP ${memreport_name} STATUS 0 OUTPUT "${memory_report_32}")
set_tests_properties(dos.pm32.edges_of_memory_and_loading dos.pm32.edges_without_xms PROPERTIES LABELS dos TIMEOUT 180)

# The resident host: a client's stack has a guard page too (a recursion past
# the stack, a frame past it: the overflow reported, the host answering on);
# each client finds the pool as the XMS driver has it at
# its start (after another program kept 1 MB of XMS, clients still run), and
# /unload removes it (int 2Fh and its memory back to DOS), after which a
# program brings up its own host again; /unload with none answering changes
# nothing.
set(xms_taker ${CMAKE_CURRENT_BINARY_DIR}/XMSTAKE.COM)
add_custom_command(OUTPUT ${xms_taker}
  COMMAND ${GFX13_NASM} -f bin -o ${xms_taker} ${CMAKE_CURRENT_SOURCE_DIR}/probes/xms_take.asm
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/probes/xms_take.asm VERBATIM)
add_custom_target(xms_taker ALL DEPENDS ${xms_taker})
get_target_property(dpmi_host_query dpmi_host_query GFX13_DOS_PROGRAM)
set(client_overflow "^DPMI host: stack overflow \\(exception 0[CE]h, error code [0-9A-F]+h\\) at [0-9A-F]+:[0-9A-F]+\n$")
set(none_to_unload "^DPMI host: no resident host of this program's kind answers\n$")
gfx13_dos_session_test(pm32.resident_host_follows_the_pool_and_unloads
  FILES ${edge_probe} ${machine_state} ${memory_state} ${xms_taker} ${dpmi_host_query} ${memreport}
        ${CMAKE_CURRENT_BINARY_DIR}/DPMISTK.COM ${launcher} -DTIMEOUT=170
  ${machine_first}
  STEP "MEMSTATE.COM dos" STATUS 0 OUTPUT "^DOS largest free block [0-9A-F]+\nmemory blocks [0-9A-F]+, free paragraphs [0-9A-F]+\nvector sum "
  STEP "DPMIEDGE.COM /unload" STATUS 1 OUTPUT "${none_to_unload}"
  # With XMS memory free outside the block a pm32 program takes, a pm32
  # program it starts runs, and leaves the interrupt controller as its
  # parent's host needs it: the parent ends as it should.
  STEP "XMSTAKE.COM hole" STATUS 0 OUTPUT "^left 1 MB of XMS memory free below 1 MB taken\n$"
  STEP "DPMIEDGE.COM run DPMIEDGE.COM child" STATUS 0 OUTPUT "^child ran\nchild exit status 5\n$"
  STEP "DPMIEDGE.COM /resident" STATUS 0 OUTPUT "^DPMI host: resident, answering int 2Fh AX = 1687h\n$"
  STEP "DPMISTK.COM 250" STATUS 0 OUTPUT "^returned from depth 250\n$"
  STEP "DPMISTK.COM 300" STATUS 255 OUTPUT "${client_overflow}"
  STEP "DPMIEDGE.COM frame" STATUS 255 OUTPUT "${client_overflow}"
  STEP "DPMIEDGE.COM child" STATUS 5 OUTPUT "^child ran\n$"
  # A real-mode parent's registers across a client, as across a program of
  # the host's own.
  STEP "LAUNCH.COM regs DPMIEDGE.COM child" STATUS 0 OUTPUT "^child ran\nchild exit status 5\nchanged: none\n$"
  STEP XMSTAKE.COM STATUS 0 OUTPUT "^took 1 MB of XMS memory\n$"
  STEP "DPMIEDGE.COM child" STATUS 5 OUTPUT "^child ran\n$"
  STEP "DPMIEDGE.COM /UNLOAD" STATUS 0 OUTPUT "^DPMI host: the resident host is removed\n$"
  STEP HOSTQRY.COM STATUS 0 OUTPUT "^no DPMI host\n$"
  STEP "DPMIEDGE.COM child" STATUS 5 OUTPUT "^child ran\n$"
  STEP "DPMIEDGE.COM /unload" STATUS 1 OUTPUT "${none_to_unload}"
  STEP MACHINE.COM STATUS 0 SAME_AS 1
  STEP "MEMSTATE.COM dos" STATUS 0 SAME_AS 2
  STEP ${memreport_name} STATUS 0 OUTPUT "${dos_intact_report}")
set_tests_properties(dos.pm32.resident_host_follows_the_pool_and_unloads PROPERTIES LABELS dos TIMEOUT 180)
