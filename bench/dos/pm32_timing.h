// Timing for the pm32 DOS benchmarks under the DPMI host: runs of a routine
// counted against the tick clock (1,193,180 Hz). At fixed cycles DOSBox's
// timer follows emulated time, so each rate is a count of emulated
// instructions and the ratios do not depend on the host.
#pragma once
#include <stdint.h>

#include "pc/constants.h"
#include "platform/tick_clock.h"

namespace bench {

// Runs per second of emulated time over `runs` runs, each given the low byte
// of its number as its colour.
inline double runs_per_second(void (*routine)(uint8_t), uint16_t runs) {
    const int64_t start = tick_clock_read();
    for (uint16_t run = 0; run < runs; ++run) routine(uint8_t(run));
    const int64_t elapsed = tick_clock_read() - start;
    return elapsed > 0 ? double(runs) * PIT_TICKS_PER_SECOND / double(elapsed) : 0;
}

// At fixed cycles DOSBox runs GFX13_DOS_BENCH_CYCLES instructions in each
// emulated millisecond: the instructions a routine consumed over the pixels
// (or bytes) it stored.
inline double instructions_per_pixel(double runs_per_second, uint32_t writes) {
    return runs_per_second > 0 ? double(GFX13_DOS_BENCH_CYCLES) * 1000 / (runs_per_second * writes) : 0;
}

}  // namespace bench
