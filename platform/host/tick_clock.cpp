/*
 * Reads the emulated machine's PIT tick count for timing programs.
 */
#include "platform/tick_clock.h"

#include "emu/machine.h"
#include "platform/host/program_thread.h"

extern "C" int64_t tick_clock_read(void) { return platform::program_machine().clock.pit_ticks(); }
