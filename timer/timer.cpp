// The timer at any rate: counter 0 in mode 2 at the reload for the rate
// asked, a handler on IRQ 0's vector that calls the program's callback once
// a tick, and the BIOS's handler (the time of day, interrupt 1Ch, DOS's
// clock) called on the ticks that add up to its own count of 65536 clocks,
// so that it still runs 18.2 times a second. Written once over the interrupt
// hooks and the ports, for every target.
#include "timer/timer.h"


#include "pc/constants.h"
#include "platform/bus.h"
#include "platform/interrupt.h"

// The C library's atexit, declared here rather than through <stdlib.h>, whose
// long double declarations clang refuses under the integer-only target's
// options (no floating-point registers).
extern "C" int atexit(void (*function)(void));

namespace {

void (*volatile tick_callback)(void) = 0;
volatile uint32_t reload = 0;   // counter 0's reload while installed, else 0
volatile uint32_t owed = 0;     // clocks since the BIOS's handler last ran
bool end_registered = false;

void on_tick() {
    tick_callback();
    owed = owed + reload;
    if (owed >= PIT_FULL_COUNT) {
        owed = owed - PIT_FULL_COUNT;
        chain_interrupt_once(INT_TIMER);
    }
}

// Counter 0 with `count` clocks a tick (65536 written as 0).
void load_counter0(uint8_t control, uint32_t count) {
    bus_out(PORT_PIT_CONTROL, control);
    bus_out(PORT_PIT_COUNTER0, uint8_t(count));
    bus_out(PORT_PIT_COUNTER0, uint8_t(count >> 8));
}

void at_end() { timer_remove(); }

}  // namespace

extern "C" int timer_install(uint32_t hz, void (*callback)(void)) {
    if (hz < TIMER_HZ_MIN || hz > TIMER_HZ_MAX || !callback || reload != 0) return -1;
    const uint32_t count = (PIT_TICKS_PER_SECOND + hz / 2) / hz;
    interrupts_off();
    tick_callback = callback;
    reload = count;
    owed = 0;
    if (hook_interrupt(INT_TIMER, on_tick, INTERRUPT_END_OF_INTERRUPT) != 0) {
        reload = 0;
        interrupts_on();
        return -1;
    }
    load_counter0(PIT_COUNTER0_MODE2, count);
    interrupts_on();
    if (!end_registered) end_registered = atexit(at_end) == 0;
    return 0;
}

extern "C" void timer_remove(void) {
    if (reload == 0) return;
    interrupts_off();
    // As the BIOS left it: mode 3, the full count.
    load_counter0(PIT_COUNTER0_BIOS_MODE, 0);
    unhook_interrupt(INT_TIMER);
    reload = 0;
    interrupts_on();
}

extern "C" uint32_t timer_rate(void) {
    const uint32_t count = reload;
    return count == 0 ? 0 : (PIT_TICKS_PER_SECOND + count / 2) / count;
}
