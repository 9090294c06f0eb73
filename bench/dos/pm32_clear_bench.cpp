// pm32's clear_screen beside hand-written loops of the same stores
// (pm32_reference_loops.asm), timed in one DOS run under the DPMI host
// (pm32_timing.h).
#include <stdint.h>

#include "bench/dos/pm32_timing.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/targets/pm32.h"
#include "platform/tick_clock.h"

extern "C" {
void pm32_reference_clear_inline(uint8_t colour, uint16_t selector);
void pm32_reference_clear_unrolled(uint8_t colour, uint16_t selector);
void pm32_reference_clear_rep_stosd(uint8_t colour, uint16_t selector);
}

namespace {

constexpr uint16_t kFrames = 1000;

void library_clear(uint8_t colour) { clear_screen(colour); }
void reference_inline(uint8_t colour) { pm32_reference_clear_inline(colour, linear_selector); }
void reference_unrolled(uint8_t colour) { pm32_reference_clear_unrolled(colour, linear_selector); }
void reference_rep_stosd(uint8_t colour) { pm32_reference_clear_rep_stosd(colour, linear_selector); }

struct measurement {
    const char* name;
    void (*routine)(uint8_t);
    double rate = 0;
};

}  // namespace

int main() {
    if (linear_selector == 0) {
        error_printf("pm32 benchmark: no frame selector\n");
        return 1;
    }
    measurement clear[] = {
        {"clear_screen (library, 32-bit stores through FS)", library_clear},
        {"reference: 32-bit stores through FS in line", reference_inline},
        {"reference: the same, eight stores per turn of the loop", reference_unrolled},
        {"reference: rep stosd (for scale)", reference_rep_stosd},
    };
    set_mode13();
    tick_clock_read();  // the clock's set-up stays outside the measurements
    for (measurement& m : clear) m.rate = bench::runs_per_second(m.routine, kFrames);
    set_textmode();

    console_printf("gfx13 %s target, frames per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : clear) console_printf("  %s: %f frames/s\n", m.name, m.rate);
    const char* const against[] = {"stores in line", "stores in line, eight per turn", "rep stosd"};
    for (unsigned i = 1; i <= 3; ++i)
        console_printf("  ratio clear_screen / %s: %f\n", against[i - 1],
                       clear[i].rate > 0 ? clear[0].rate / clear[i].rate : 0.0);
    for (const measurement& m : clear)
        console_printf("  instructions per byte, %s: %f\n", m.name, bench::instructions_per_pixel(m.rate, FRAME_BYTES));
    return 0;
}
