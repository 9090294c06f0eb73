// The tick clock on the host: the machine's own PIT clock, which runs on
// whatever counter 0 was loaded with and is never reprogrammed by a read.
// A read is an entry into the machine: interrupts due are delivered, and the
// steady clock moves on, so that a loop waiting on the tick clock ends.
#include "platform/tick_clock.h"

#include "emu/machine.h"
#include "platform/host/program_thread.h"

extern "C" int64_t tick_clock_read(void) {
    emu::Machine& m = platform::program_machine();
    m.entered();
    return m.clock.pit_ticks();
}
