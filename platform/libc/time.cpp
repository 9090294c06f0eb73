// <time.h>'s time and clock: the calendar from DOS's date and time of day, the
// processor time from the BIOS's tick count since the program's first call.
#include <stdint.h>

#include "platform/calendar_clock.h"
#include "platform/libc/bios_ticks.h"
#include "platform/libc/c_name.h"

namespace {

// glibc's <time.h> gives clients CLOCKS_PER_SEC 1000000 on both platforms.
constexpr uint64_t kClocksPerSecond = 1000000;
// The timer's 1193182 Hz input over 65536 per tick: ticks to clocks as
// ticks * 1000000 * 65536 / 1193182.
constexpr uint64_t kTimerHz = 1193182, kInputClocksPerTick = 65536;
constexpr uint32_t kTicksPerDay = 0x1800B0;  // where the BIOS count starts again at midnight

bool started;
uint32_t first_tick, last_tick, days_passed;

}  // namespace

extern "C" {

// time_t is the width of a long on both platforms (glibc's headers): 32 bits on DOS.
long C_NAME(time)(long* out) {
    const long now = long(calendar_seconds());
    if (out != nullptr) *out = now;
    return now;
}

// From the first call: a program's processor time is its running time, as DOS
// runs one program at a time. The count passes midnight once a call.
long C_NAME(clock)(void) {
    const uint32_t now = c_time::bios_ticks();
    if (!started) {
        started = true;
        first_tick = last_tick = now;
    }
    if (now < last_tick) ++days_passed;
    last_tick = now;
    const uint64_t ticks = uint64_t(days_passed) * kTicksPerDay + now - first_tick;
    return long(ticks * kInputClocksPerTick * kClocksPerSecond / kTimerHz);
}

}  // extern "C"
