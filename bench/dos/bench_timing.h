// Timing for the DOS benchmarks: runs of a routine counted against the BIOS
// tick count. At fixed cycles DOSBox's ticks follow emulated time, so each
// rate is a count of emulated instructions and the ratios do not depend on the
// host.
#pragma once
#include <stdint.h>

#include "platform/console.h"
#include "platform/dos/segment_access.h"

namespace bench {

constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kTickCount = 0x006C;  // 1,193,180 / 65536 ticks per second
constexpr uint32_t kTicksPerMeasurement = 40;

inline uint32_t ticks() { return platform::segment_load<uint32_t>(kBiosDataSegment, kTickCount); }

// Runs per 1000 ticks: as many as fit in kTicksPerMeasurement ticks, started
// on a tick's edge. Each run gets the low byte of its number as its colour.
inline uint32_t runs_per_kilotick(void (*routine)(uint8_t)) {
    const uint32_t edge = ticks();
    while (ticks() == edge) {
    }
    const uint32_t start = ticks();
    uint32_t runs = 0, now;
    do {
        routine(uint8_t(runs));
        ++runs;
        now = ticks();
    } while (now - start < kTicksPerMeasurement);
    return runs * 1000 / (now - start);
}

// 1000 ticks last 54.925 s: runs per second = rate * 18.2065 / 1000.
inline void print_rate(const char* name, uint32_t rate, const char* unit = "frames/s") {
    const uint32_t per_second_x100 = rate * 9103 / 5000;
    console_printf("  %s: %u.%u%u %s\n", name, unsigned(per_second_x100 / 100), unsigned(per_second_x100 / 10 % 10),
                   unsigned(per_second_x100 % 10), unit);
}

// A quotient to three decimals. Halving both keeps the product with 1000
// inside 32 bits; the figures keep far more than three digits.
inline void print_quotient(const char* prefix, const char* what, uint32_t numerator, uint32_t denominator) {
    while (numerator > 4000000 || denominator > 4000000) {
        numerator >>= 1;
        denominator >>= 1;
    }
    const uint32_t thousandths = denominator != 0 ? numerator * 1000 / denominator : 0;
    console_printf("  %s%s: %u.%u%u%u\n", prefix, what, unsigned(thousandths / 1000), unsigned(thousandths / 100 % 10),
                   unsigned(thousandths / 10 % 10), unsigned(thousandths % 10));
}

inline void print_ratio(const char* what, uint32_t numerator, uint32_t denominator) {
    print_quotient("ratio ", what, numerator, denominator);
}

// At fixed cycles DOSBox runs GFX13_DOS_BENCH_CYCLES instructions in each
// emulated millisecond, and 1000 ticks last 54925.4 ms: the instructions of
// 1000 ticks, in thousands.
constexpr uint32_t kCyclesPerMillisecond = GFX13_DOS_BENCH_CYCLES;
constexpr uint32_t kKiloinstructionsPerKilotick =
    kCyclesPerMillisecond / 1000 * 54925 + kCyclesPerMillisecond % 1000 * 54925 / 1000;

// Instructions per pixel (or per byte) of a routine that runs `rate` times in
// 1000 ticks and writes `writes` pixels a run: the instructions it consumed
// over the pixels it stored. Both sides are divided by 8 first to stay inside
// 32 bits.
inline void print_instructions_per_pixel(const char* what, uint32_t rate, uint32_t writes) {
    print_quotient("instructions per pixel, ", what, kKiloinstructionsPerKilotick * 125, rate * (writes >> 3));
}

}  // namespace bench
