# The four targets: the one list of them. Everything else that goes over the
# targets reads GFX13_TARGET_KEYS, which these calls make.

# The machine of a target on DOS. The 8086 and 80286 deliverables are 80386
# code too: no compiler at hand emits 8086 or 80286 code for C++. Arguments
# travel in registers and no frame pointer is kept, so that the frame access
# called once per store is as short as a call can be; -O2, since -O3 makes the
# programs larger and no faster. -fweb gives each copy of an unrolled loop's
# body registers of its own, so that a store's address is formed straight
# into the register the store or call takes it in.
set(GFX13_DOS_REAL_MODE_FLAGS -m16 -march=i386 -mregparm=3 -fomit-frame-pointer -O2 -fweb)
# pm32: 32-bit code for the 80386 under our DPMI host (platform/dos/dpmi_host).
# Below the stack the host leaves one 4 KB page unmapped; a frame larger than
# that (a big local array, alloca) could step over it into the heap, so the
# compiler touches every page of such a frame as it makes it, which meets the
# guard page first (its probe interval and assumed guard are 4 KB, as here).
set(GFX13_DOS_PM32_FLAGS -m32 -march=i386 -fweb -fstack-clash-protection)
# What the real-mode targets share on DOS: the interrupt call, DOS's write
# from the program's own segment, the heap's memory.
set(GFX13_DOS_REAL_MODE_PLATFORM platform/dos/interrupt_call.cpp platform/dos/dos_write_bytes_real_mode.cpp
    platform/dos/runtime/heap_memory_real_mode.cpp platform/dos/dos_buffer_real_mode.cpp platform/dos/bios_ticks_real_mode.cpp)
# Linked where a real-mode program calls them: the interrupt hooks and the tick clock.
set(GFX13_DOS_REAL_MODE_ON_DEMAND platform/dos/interrupt_hooks_real_mode.cpp platform/dos/tick_clock_real_mode.cpp)

gfx13_add_target(pm32
  DEFINITION        GFX13_TARGET_PM32
  ACCESS            gfx13/access/far_pm32.cpp
  HOST_PLUMBING     platform/host/interrupt_pm32.cpp platform/host/startup_pm32.cpp
  DOS_PLATFORM      platform/dos/pm32/interrupt.cpp platform/dos/pm32/dos_write_bytes.cpp
                    platform/dos/pm32/tick_clock.cpp platform/dos/pm32/heap_memory.cpp platform/dos/pm32/dos_buffer.cpp
                    platform/dos/pm32/bios_ticks.cpp
  DOS_ON_DEMAND     platform/dos/pm32/interrupt_hooks.cpp
  DOS_MACHINE_FLAGS ${GFX13_DOS_PM32_FLAGS}
  DOS_LINK_FLAGS    -m32
  DOS_STARTUP       gfx13_dos_startup_pm32)

# Large and small: the same real-mode target with its far address as one
# segment:offset value; the definition selects the data model.
set(GFX13_SEGMENT_OFFSET_TARGET
  ACCESS            gfx13/access/far_real_mode.cpp
  HOST_PLUMBING     platform/host/interrupt_real_mode.cpp platform/host/startup_real_mode.cpp
  DOS_PLATFORM      ${GFX13_DOS_REAL_MODE_PLATFORM} platform/dos/interrupt_real_mode.cpp
  DOS_ON_DEMAND     ${GFX13_DOS_REAL_MODE_ON_DEMAND}
  DOS_MACHINE_FLAGS ${GFX13_DOS_REAL_MODE_FLAGS}
  DOS_LINK_FLAGS    -m16
  DOS_STARTUP       gfx13_dos_startup_real_mode
  STORES_THROUGH_CALLS)
gfx13_add_target(large DEFINITION GFX13_TARGET_LARGE ${GFX13_SEGMENT_OFFSET_TARGET})
gfx13_add_target(small DEFINITION GFX13_TARGET_SMALL ${GFX13_SEGMENT_OFFSET_TARGET})

# The integer-only target has no floating point: the compiler rejects any.
gfx13_add_target(int
  DEFINITION        GFX13_TARGET_INT
  ACCESS            gfx13/access/far_int.cpp
  LIBRARY_FLAGS     -mgeneral-regs-only
  HOST_PLUMBING     platform/host/interrupt_program_block.cpp platform/host/startup_real_mode.cpp
  DOS_PLATFORM      ${GFX13_DOS_REAL_MODE_PLATFORM} platform/dos/interrupt_program_block.cpp
  DOS_ON_DEMAND     ${GFX13_DOS_REAL_MODE_ON_DEMAND}
  DOS_MACHINE_FLAGS ${GFX13_DOS_REAL_MODE_FLAGS}
  DOS_LINK_FLAGS    -m16
  DOS_STARTUP       gfx13_dos_startup_real_mode_integer
  STORES_THROUGH_CALLS)
