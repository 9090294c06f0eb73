// The tick clock on DOS: the BIOS tick count (0040:006Ch, one tick per 65536
// input clocks of the timer) and the timer's counter 0 within the tick. The
// BIOS runs counter 0 in mode 3, where it counts each period down twice and a
// reading cannot tell which half it is in; the first reading switches it to
// mode 2 at the same rate, which counts once per period (the DPMI host sets
// mode 3 again when the program ends). Ticks counted: bios × 65536 + the
// counter's progress, plus a day's ticks for every midnight passed.
#include <stdint.h>

#include "platform/bus.h"
#include "platform/tick_clock.h"
#include "platform/targets/pm32.h"

namespace {

constexpr uint16_t PORT_PIT_COUNTER0 = 0x40;
constexpr uint16_t PORT_PIT_CONTROL = 0x43;
constexpr uint8_t PIT_COUNTER0_MODE2 = 0x34;   // counter 0, low then high byte, mode 2, binary
constexpr uint8_t PIT_COUNTER0_LATCH = 0x00;
constexpr uint16_t PORT_PIC_MASTER_COMMAND = 0x20;
constexpr uint8_t PIC_READ_IRR = 0x0A;
constexpr uint32_t kBiosTickCount = 0x46C;
constexpr int64_t kTicksPerDay = 0x1800B0;     // where the BIOS count starts again at midnight

bool counting_once_per_period = false;
uint32_t last_bios_count = 0;
int64_t days = 0;

uint32_t bios_tick_count() {
    uint32_t count;
    __asm__ __volatile__("movw %w1, %%gs\n\tmovl %%gs:(%2), %0\n\tmovw %w3, %%gs"
                         : "=&r"(count)
                         : "r"(linear_selector), "r"(kBiosTickCount), "r"(0));
    return count;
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
    bus_out(PORT_PIT_CONTROL, PIT_COUNTER0_LATCH);
    const uint8_t low = bus_in(PORT_PIT_COUNTER0);
    const uint8_t high = bus_in(PORT_PIT_COUNTER0);
    uint32_t bios = bios_tick_count();
    bus_out(PORT_PIC_MASTER_COMMAND, PIC_READ_IRR);
    const bool tick_pending = (bus_in(PORT_PIC_MASTER_COMMAND) & 1) != 0;
    __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "cc");

    // The counter runs from 65536 (read as 0) down to 1; the tick is counted
    // when it starts again, by the IRQ 0 handler, which may not have run yet.
    const uint16_t progress = uint16_t(0x10000 - (uint32_t(high) << 8 | low));
    if (tick_pending && progress < 0x8000) ++bios;
    if (bios < last_bios_count) days += 1;
    last_bios_count = bios;
    return (days * kTicksPerDay + bios) * 65536 + progress;
}
