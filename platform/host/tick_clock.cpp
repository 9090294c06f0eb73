#include "platform/tick_clock.h"

#include "emu/machine.h"

extern "C" int64_t tick_clock_read(void) { return emu::machine().clock.pit_ticks(); }
