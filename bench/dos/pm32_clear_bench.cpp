// pm32's clear_screen beside hand-written loops of the same stores
// (pm32_reference_loops.asm), timed in one DOS run under the DPMI host
// (pm32_timing.h).
#include <stdint.h>

#include "bench/dos/copy_check.h"
#include "bench/dos/pm32_start.h"
#include "bench/dos/pm32_timing.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/target_calls/pm32_calls.h"

extern "C" {
void pm32_reference_clear_inline(uint8_t colour, uint16_t selector);
void pm32_reference_clear_unrolled(uint8_t colour, uint16_t selector);
void pm32_reference_clear_rep_stosd(uint8_t colour, uint16_t selector);
void pm32_reference_copy_rep_movsd(const void* buffer, uint16_t selector);
}

namespace {

// The run number is cut to its low byte to make the colour, so 1000 frames go through the 256
// colours almost four times: run 256 clears to colour 0 again.
constexpr uint16_t kFrames = 1000;

void library_clear(uint8_t colour) { clear_screen(colour); }
void reference_inline(uint8_t colour) { pm32_reference_clear_inline(colour, linear_selector); }
void reference_unrolled(uint8_t colour) { pm32_reference_clear_unrolled(colour, linear_selector); }
void reference_rep_stosd(uint8_t colour) { pm32_reference_clear_rep_stosd(colour, linear_selector); }

// main fills this before the first copy, and it must then stay unchanged, since frame_is_buffer
// compares the screen with it.
uint8_t buffer[FRAME_BYTES];
void library_copy(uint8_t) { copy_to_frame(buffer); }
void reference_copy(uint8_t) { pm32_reference_copy_rep_movsd(buffer, linear_selector); }

bool frame_is_buffer() {
    for (uint32_t offset = 0; offset < FRAME_BYTES; ++offset)
        if (far_peekb(VIDEO_LINEAR_BASE + offset) != buffer[offset]) return false;
    return true;
}

}  // namespace

int main() {
    using measurement = bench::measurement<double>;
    // The order matters: the ratios below take clear[0] as the library and pair clear[1] to
    // clear[3] with the names in against.
    measurement clear[] = {
        {"clear_screen (library, 32-bit stores through FS)", library_clear},
        {"reference: 32-bit stores through FS in line", reference_inline},
        {"reference: the same, eight stores per turn of the loop", reference_unrolled},
        {"reference: rep stosd (for scale)", reference_rep_stosd},
    };
    measurement copy[] = {
        {"copy_to_frame (library, 32-bit stores through FS)", library_copy},
        {"reference: rep movsd", reference_copy},
    };
    // Neighbours in a row differ by 3, but offset * 3 alone repeats every 256 bytes. The row
    // number breaks that up: offset 64 holds 192 and offset 320 holds 193 (961 modulo 256), so a
    // copy displaced by 256 bytes does not compare equal.
    for (uint32_t offset = 0; offset < FRAME_BYTES; ++offset) buffer[offset] = uint8_t(offset * 3 + offset / 320);
    if (!bench::start_pm32_benchmark()) return 1;
    const auto rate_of = [](void (*routine)(uint8_t)) { return bench::runs_per_second(routine, kFrames); };
    for (measurement& m : clear) m.rate = rate_of(m.routine);
    if (!bench::check_and_time_copies(copy, frame_is_buffer, rate_of)) return 1;
    // The rates wait in the two arrays until here, because printing belongs to text mode and must
    // not fall between measurements.
    set_textmode();

    console_printf("gfx13 %s target, frames per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : clear) console_printf("  %s: %f frames/s\n", m.name, m.rate);
    const char* const against[] = {"stores in line", "stores in line, eight per turn", "rep stosd"};
    // Above 1 the library is the faster: 50 frames/s against 40 prints 1.25. A rate of 0 means the
    // clock saw no time pass, and the ratio is then printed as 0 instead of dividing by it.
    for (unsigned i = 1; i <= 3; ++i)
        console_printf("  ratio clear_screen / %s: %f\n", against[i - 1],
                       clear[i].rate > 0 ? clear[0].rate / clear[i].rate : 0.0);
    for (const measurement& m : clear)
        console_printf("  instructions per byte, %s: %f\n", m.name, bench::instructions_per_pixel(m.rate, FRAME_BYTES));
    for (const measurement& m : copy) console_printf("  %s: %f frames/s\n", m.name, m.rate);
    console_printf("  ratio copy_to_frame / rep movsd: %f\n", copy[1].rate > 0 ? copy[0].rate / copy[1].rate : 0.0);
    return 0;
}
