// The tick clock on DOS, whichever mode reads it (tick_clock.h): the BIOS tick
// count (0040:006Ch, one tick per 65536 input clocks of the timer at the
// BIOS's rate) and counter 0's progress within the tick, as the timer runs,
// never reprogrammed. The read-back command latches the count with the
// counter's status, whose output bit tells the two halves of a mode 3 period
// apart: the count runs down twice, by two, the output high in the first
// half and low in the second. In mode 2 the count runs down once.
//
// The counter starts a new period before the IRQ 0 handler counts it, and
// while interrupts are off no handler counts it at all: the interrupt
// controller's request bit says one period ended uncounted. More than one
// cannot be seen (the BIOS loses them too), so a reading after a long time
// with interrupts off may come out below an earlier one; the clock then holds
// its last value until time passes it again, so that it only moves forward and
// stays within a tick of the BIOS's count. Ticks counted: bios × 65536 + the
// counter's progress, plus a day's ticks for every midnight passed.
#pragma once
#include <stdint.h>

#include "pc/constants.h"
#include "platform/bus.h"

namespace platform {

// One reading, taken with interrupts off: the controller's request bit before
// and after the latch, the status and count latched, and the BIOS count.
struct tick_reading {
    bool requested_before, requested_after;
    uint8_t status;
    uint16_t count;
    uint32_t bios;
};

inline bool timer_tick_requested() {
    bus_out(PORT_PIC_MASTER_COMMAND, PIC_READ_REQUESTS);
    return (bus_in(PORT_PIC_MASTER_COMMAND) & PIC_IRQ0) != 0;
}

// All but the BIOS count, which the caller reads in its mode's way.
inline void read_counter0(tick_reading& r) {
    r.requested_before = timer_tick_requested();
    bus_out(PORT_PIT_CONTROL, PIT_READ_BACK_COUNT_STATUS_0);
    r.status = bus_in(PORT_PIT_COUNTER0);
    const uint8_t low = bus_in(PORT_PIT_COUNTER0);
    const uint8_t high = bus_in(PORT_PIT_COUNTER0);
    r.count = uint16_t(high << 8 | low);
    r.requested_after = timer_tick_requested();
}

class tick_clock_state {
public:
    int64_t advance(const tick_reading& r) {
        constexpr uint32_t kTicksPerDay = BIOS_TICKS_PER_DAY;  // where the BIOS count starts again at midnight
        constexpr uint32_t kHalfPeriod = 0x8000;
        // The counter runs from 65536 (read as 0) down; in mode 3 twice.
        uint32_t progress = uint16_t(0x10000 - r.count);
        if ((r.status & PIT_STATUS_MODE_LOW_BITS) == PIT_STATUS_SQUARE_WAVE)
            progress = progress / 2 + ((r.status & PIT_STATUS_OUTPUT) != 0 ? 0 : kHalfPeriod);
        // A request seen before the latch is a period ended before it; one
        // that appeared between the two looks belongs to the latched value
        // only if that value is early in its period, past the reload.
        uint32_t bios = r.bios;
        if (r.requested_before || (r.requested_after && progress < kHalfPeriod)) ++bios;
        if (bios + kTicksPerDay / 2 < last_bios_count) days += 1;  // midnight, not a tick read late
        last_bios_count = bios;
        const int64_t reading = (days * kTicksPerDay + bios) * 65536 + progress;
        if (reading > last_reading) last_reading = reading;
        return last_reading;
    }

private:
    uint32_t last_bios_count = 0;
    int64_t days = 0;
    int64_t last_reading = 0;
};

}  // namespace platform
