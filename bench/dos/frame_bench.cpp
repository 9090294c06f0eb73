// The library's clear beside hand-written loops of the same stores
// (reference_loops.asm), timed in one DOS run (bench_timing.h).
#include <stdint.h>

#include "bench/dos/bench_timing.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"

extern "C" {
void reference_clear_call_far(uint8_t colour);
void reference_clear_call_split(uint8_t colour);
void reference_clear_inline(uint8_t colour);
void reference_clear_rep_stosw(uint8_t colour);
}

namespace {

void library_clear(uint8_t colour) { clear_screen(colour); }

struct measurement {
    const char* name;
    void (*routine)(uint8_t);
    uint32_t rate = 0;
};

}  // namespace

int main() {
    measurement clear[] = {
        {"clear_screen (library, one far_pokew call per word)", library_clear},
        {"reference: one call per word, far address in a register", reference_clear_call_far},
        {"reference: one call per word, segment and offset in registers", reference_clear_call_split},
        {"reference: word stores in line", reference_clear_inline},
        {"reference: rep stosw (for scale)", reference_clear_rep_stosw},
    };
    set_mode13();
    for (measurement& m : clear) m.rate = bench::runs_per_kilotick(m.routine);
    set_textmode();

    console_printf("gfx13 %s target, frames per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : clear) bench::print_rate(m.name, m.rate);
    bench::print_ratio("clear_screen / call per word, far address", clear[0].rate, clear[1].rate);
    bench::print_ratio("clear_screen / call per word, segment and offset", clear[0].rate, clear[2].rate);
    bench::print_ratio("clear_screen / stores in line", clear[0].rate, clear[3].rate);
    bench::print_instructions_per_pixel("clear_screen", clear[0].rate, FRAME_BYTES);
    return 0;
}
