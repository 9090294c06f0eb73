// The pm32 tick clock under what real programs do to it: a million readings
// in a row, then readings while interrupts stay off for two whole timer
// periods (about 110 ms, longer than the BIOS can count), then more with
// interrupts on again. Every step between two readings must be forward and
// shorter than a second (a step of a day is the fault this guards against),
// and over the run the clock must advance as the BIOS's tick count does,
// within one tick.
#include <stdint.h>

#include "platform/bus.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "platform/tick_clock.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

constexpr uint16_t kPitCounter0 = 0x40, kPitControl = 0x43;
constexpr uint8_t kLatchCounter0 = 0x00;
constexpr uint32_t kBiosTickCount = 0x46C;
constexpr int64_t kTicksPerSecond = 1193180;
constexpr int64_t kTicksPerBiosTick = 65536;

struct steps {
    uint32_t backward = 0, over_a_second = 0;
    int64_t last;
    explicit steps(int64_t first) : last(first) {}
    void take(int64_t reading) {
        if (reading < last) ++backward;
        if (reading - last > kTicksPerSecond) ++over_a_second;
        last = reading;
    }
    void report(const char* what) const {
        dpmi_test::print(what);
        dpmi_test::print(": ");
        dpmi_test::print_decimal(backward);
        dpmi_test::print(" backward, ");
        dpmi_test::print_decimal(over_a_second);
        dpmi_test::print(" over a second ahead\r\n");
    }
};

uint32_t bios_tick_count() {
    platform::load_fs(linear_selector);
    const uint32_t count = platform::fs_load<uint32_t>(kBiosTickCount);
    platform::load_fs(0);
    return count;
}

uint16_t counter0() {
    bus_out(kPitControl, kLatchCounter0);
    const uint8_t low = bus_in(kPitCounter0);
    return uint16_t(low | bus_in(kPitCounter0) << 8);
}

// Interrupts off until counter 0 has started `periods` new periods, reading
// the clock all the while.
void interrupts_off_for(unsigned periods, steps& s) {
    __asm__ __volatile__("cli");
    uint16_t previous = counter0();
    for (unsigned reloads = 0; reloads < periods;) {
        const uint16_t now = counter0();
        if (uint16_t(now - 1) > uint16_t(previous - 1)) ++reloads;  // counts down; 0 stands for 65536
        previous = now;
        s.take(tick_clock_read());
    }
    __asm__ __volatile__("sti");
}

}  // namespace

int main() {
    const int64_t first = tick_clock_read();
    const uint32_t bios_first = bios_tick_count();

    steps in_a_row(first);
    for (uint32_t i = 0; i < 1000000; ++i) in_a_row.take(tick_clock_read());
    in_a_row.report("1000000 readings in a row");

    steps interrupts_off(in_a_row.last);
    interrupts_off_for(2, interrupts_off);
    for (uint32_t i = 0; i < 100000; ++i) interrupts_off.take(tick_clock_read());
    interrupts_off.report("interrupts off for two timer periods, and after");

    const int64_t last = tick_clock_read();
    const uint32_t bios_last = bios_tick_count();
    const int64_t clock_ticks = (last - first) / kTicksPerBiosTick;
    const int64_t bios_ticks = int64_t(bios_last - bios_first);
    const int64_t apart = clock_ticks > bios_ticks ? clock_ticks - bios_ticks : bios_ticks - clock_ticks;
    dpmi_test::print(apart <= 1 ? "over the run: within one BIOS tick\r\n" : "over the run: more than one BIOS tick apart\r\n");
    dpmi_test::print(bios_ticks > 0 ? "the BIOS count moved\r\n" : "the BIOS count stood still\r\n");
    return 0;
}
