// The library's clear beside hand-written loops of the same stores, and its
// copy of a back buffer beside a hand-written rep movsw
// (reference_loops.asm), timed in one DOS run (bench_timing.h).
#include <stdint.h>

#include "bench/dos/bench_timing.h"
#include "bench/dos/copy_check.h"
#include "gfx13/frame_buffer.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "pc/constants.h"

extern "C" {
void reference_clear_call_far(uint8_t colour);
void reference_clear_call_split(uint8_t colour);
void reference_clear_inline(uint8_t colour);
void reference_clear_rep_stosw(uint8_t colour);
void reference_copy_rep_movsw(uint16_t segment);
}

namespace {

void library_clear(uint8_t colour) { clear_screen(colour); }

// Both copy wrappers read the segment from here when called, because a timed routine receives only
// a colour. It is 0 until main has allocated the block.
uint16_t buffer;  // a block of DOS memory
void library_copy(uint8_t) { copy_to_frame(buffer); }
void reference_copy(uint8_t) { reference_copy_rep_movsw(buffer); }

// The frame holds the buffer, word for word.
bool frame_is_buffer() {
    // The 16-bit offset reaches 64000 and ends the loop; a frame of 65536 bytes would wrap it to 0
    // and never finish.
    for (uint16_t offset = 0; offset < FRAME_BYTES; offset += 2)
        if (platform::real_load<uint16_t>(VIDEO_SEGMENT, offset) != platform::real_load<uint16_t>(buffer, offset))
            return false;
    return true;
}

}  // namespace

int main() {
    using measurement = bench::measurement<uint32_t>;
    // The ratios at the end pick entries by position, with the library's clear at index 0, so a
    // reordered table needs its indices changed too.
    measurement clear[] = {
        {"clear_screen (library, one far_pokew call per word)", library_clear},
        {"reference: one call per word, far address in a register", reference_clear_call_far},
        {"reference: one call per word, segment and offset in registers", reference_clear_call_split},
        {"reference: word stores in line", reference_clear_inline},
        {"reference: rep stosw (for scale)", reference_clear_rep_stosw},
    };
    measurement copy[] = {
        {"copy_to_frame (library, a far word copy)", library_copy},
        {"reference: rep movsw", reference_copy},
    };
    // Allocation comes before the mode switch, so a failure can be reported while the screen is
    // still in text mode.
    buffer = frame_buffer_alloc();
    if (buffer == 0) {
        error_printf("no DOS memory for the back buffer\n");
        return 1;
    }
    // The multiplier is odd, so the 32000 words are all different modulo 65536 (offset 2 gives
    // 0x0206, offset 0x0100 gives 0x0300), and a copy that shifts or repeats words fails the
    // comparison.
    for (uint16_t offset = 0; offset < FRAME_BYTES; offset += 2)
        platform::real_store<uint16_t>(buffer, offset, uint16_t(offset * 0x0103u));
    set_mode13();
    for (measurement& m : clear) m.rate = bench::runs_per_kilotick(m.routine);
    // On failure the call has already restored text mode and named the copy, so only the exit
    // status is left to set.
    if (!bench::check_and_time_copies(copy, frame_is_buffer, bench::runs_per_kilotick)) return 1;
    // The rates wait in the tables until here: text mode must be back before they are printed.
    set_textmode();
    frame_buffer_free(buffer);

    console_printf("gfx13 %s target, frames per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : clear) bench::print_rate(m.name, m.rate);
    for (const measurement& m : copy) bench::print_rate(m.name, m.rate);
    // The library's rate is the numerator, so a ratio above 1 means the library ran faster than
    // the reference.
    bench::print_ratio("clear_screen / call per word, far address", clear[0].rate, clear[1].rate);
    bench::print_ratio("clear_screen / call per word, segment and offset", clear[0].rate, clear[2].rate);
    bench::print_ratio("clear_screen / stores in line", clear[0].rate, clear[3].rate);
    // A pixel is one byte, so the frame's size serves as the pixel count although the clear stores
    // whole words.
    bench::print_instructions_per_pixel("clear_screen", clear[0].rate, FRAME_BYTES);
    bench::print_ratio("copy_to_frame / rep movsw", copy[0].rate, copy[1].rate);
    return 0;
}
