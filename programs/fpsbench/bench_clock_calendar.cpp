// Large and small model: a calendar clock of whole seconds and an integer rate
// printed in floating-point notation.
#include "gfx13/gfx13.h"
#include "platform/calendar_clock.h"
#include "platform/console.h"
#include "programs/fpsbench/bench_clock.h"

namespace fpsbench {

Reading Clock::read() { return {calendar_seconds(), 0, 0, 0}; }

bool ready() { return true; }

void print_report(const Reading& start, const Reading& end) {
    // Modulo 2^32, so that a run across the point where the count turns
    // negative (2038-01-19) still measures its length.
    const int32_t elapsed = int32_t(uint32_t(end.count) - uint32_t(start.count));
    // A division by zero yields its dividend, as the run time's division does.
    const int32_t rate = elapsed != 0 ? int32_t(BENCH_FRAMES) / elapsed : int32_t(BENCH_FRAMES);
    const float shown = float(rate);
    console_printf("%f FPS\n", double(shown));
}

}  // namespace fpsbench
