// Integer-only target: the DOS time of day in whole seconds, and a range of
// integer rates since there is no floating point to print one.
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "pc/constants.h"
#include "platform/target.h"
#include "programs/fpsbench/bench_clock.h"

namespace fpsbench {

namespace {

// A zero divisor yields the dividend, as on the large and small builds.
uint16_t rate(uint16_t seconds) { return seconds != 0 ? uint16_t(BENCH_FRAMES / seconds) : uint16_t(BENCH_FRAMES); }

}  // namespace

Reading Clock::read() {
    const platform::interrupt_result r = platform::interrupt_ax(INT_DOS, DOS_GET_TIME << 8);
    return {0, uint16_t(r.cx >> 8), uint16_t(r.cx & 0xFF), uint16_t(r.dx >> 8)};
}

bool ready() { return true; }

void print_report(const Reading& start, const Reading& end) {
    const uint16_t dh = uint16_t(end.hours - start.hours);
    const uint16_t dm = uint16_t(end.minutes - start.minutes);
    const uint16_t ds = uint16_t(end.seconds - start.seconds);
    const uint16_t s = uint16_t(dh * 3600u + dm * 60u + ds);
    // The true time lies between s - 1 and s + 1; s - 1 stops at 0 so that a run
    // shorter than a second reports 2550 rather than a wrapped bound.
    // s + 1 is formed in 32 bits: for s = 65535 it would wrap to 0 in 16.
    const uint16_t low = uint16_t(BENCH_FRAMES / (uint32_t(s) + 1u));
    const uint16_t high = rate(s != 0 ? uint16_t(s - 1) : uint16_t(0));
    const uint16_t closest = rate(s);
    console_printf("In range of %u FPS to %u FPS\nProbably closest to %u FPS\n", unsigned(low), unsigned(high),
                   unsigned(closest));
    console_printf("Sorry. Inaccuracy due to MC's lack of float types\n");
}

}  // namespace fpsbench
