/*
 * Times BENCH_FRAMES full-screen clears between two readings of one clock, and prints the rate
 * only after text mode is back; a failed ready() returns 1 before any mode change.
 */
#include "programs/fpsbench/fpsbench.h"

#include <cstdint>

#include "gfx13/gfx13.h"
#include "programs/fpsbench/bench_clock.h"

extern "C" int fpsbench_main(int, char**) {
    if (!fpsbench::ready()) return 1;
    fpsbench::Clock clock;
    set_mode13();
    const fpsbench::Reading start = clock.read();
    for (uint16_t frame = 0; frame < BENCH_FRAMES; ++frame) clear_screen(uint8_t(frame & 0xFF));
    const fpsbench::Reading end = clock.read();
    set_textmode();
    fpsbench::print_report(start, end);
    return 0;
}
