// The tick clock on DOS: the BIOS tick count (0040:006Ch, one tick per 65536
// input clocks of the timer) and the timer's counter 0 within the tick. The
// BIOS runs counter 0 in mode 3, where it counts each period down twice and a
// reading cannot tell which half it is in; the first reading switches it to
// mode 2 at the same rate, which counts once per period (the DPMI host puts
// back the mode it found when the program ends). Ticks counted: bios × 65536
// + the counter's progress, plus a day's ticks for every midnight passed.
//
// The counter starts a new period before the IRQ 0 handler counts it, and
// while interrupts are off no handler counts it at all: the interrupt
// controller's request bit says one period ended uncounted. More than one
// cannot be seen (the BIOS loses them too), so a reading after a long time
// with interrupts off may come out below an earlier one; the clock then holds
// its last value until time passes it again, so that it only moves forward and
// stays within a tick of the BIOS's count.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/bus.h"
#include "platform/tick_clock.h"
#include "platform/targets/pm32.h"

namespace {

constexpr uint32_t kBiosTickCount = BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT;
constexpr uint32_t kTicksPerDay = 0x1800B0;    // where the BIOS count starts again at midnight
constexpr uint32_t kHalfPeriod = 0x8000;

bool counting_once_per_period = false;
uint32_t last_bios_count = 0;
int64_t days = 0;
int64_t last_reading = 0;

uint32_t bios_tick_count() {
    uint32_t count;
    __asm__ __volatile__("movw %w1, %%gs\n\tmovl %%gs:(%2), %0\n\tmovw %w3, %%gs"
                         : "=&r"(count)
                         : "r"(linear_selector), "r"(kBiosTickCount), "r"(0));
    return count;
}

bool tick_requested() {
    bus_out(PORT_PIC_MASTER_COMMAND, PIC_READ_REQUESTS);
    return (bus_in(PORT_PIC_MASTER_COMMAND) & PIC_IRQ0) != 0;
}

}  // namespace

extern "C" int64_t tick_clock_read(void) {
    if (!counting_once_per_period) {
        bus_out(PORT_PIT_CONTROL, PIT_COUNTER0_MODE2);
        bus_out(PORT_PIT_COUNTER0, 0);
        bus_out(PORT_PIT_COUNTER0, 0);
        counting_once_per_period = true;
    }
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags));
    const bool requested_before = tick_requested();
    bus_out(PORT_PIT_CONTROL, PIT_COUNTER0_LATCH);
    const uint8_t low = bus_in(PORT_PIT_COUNTER0);
    const uint8_t high = bus_in(PORT_PIT_COUNTER0);
    const bool requested_after = tick_requested();
    uint32_t bios = bios_tick_count();
    __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "cc");

    // The counter runs from 65536 (read as 0) down to 1. A request seen
    // before the latch is a period ended before it; one that appeared between
    // the two looks belongs to the latched value only if that value is early
    // in its period, past the reload.
    const uint32_t progress = uint16_t(0x10000 - (uint32_t(high) << 8 | low));
    if (requested_before || (requested_after && progress < kHalfPeriod)) ++bios;
    if (bios + kTicksPerDay / 2 < last_bios_count) days += 1;  // midnight, not a tick read late
    last_bios_count = bios;
    const int64_t reading = (days * kTicksPerDay + bios) * 65536 + progress;
    if (reading > last_reading) last_reading = reading;
    return last_reading;
}
