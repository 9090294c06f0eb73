// The real-mode bitmaps beside hand-written string moves and fills, timed in
// one DOS run (bench_timing.h): a back buffer blitted whole onto the screen
// against rep movsw (reference_loops.asm), bitmap_clear against rep stosd
// (bitmap_references.asm), and draw_sprite's instructions per pixel.
#include <stdint.h>

#include "bench/dos/bench_timing.h"
#include "bench/dos/copy_check.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "pc/constants.h"

extern "C" {
void reference_copy_rep_movsw(uint16_t segment);
void reference_fill_rep_stosd(uint16_t segment, uint8_t colour);
}

namespace {

// In library_sprites the last sprite starts at (278, 155) and ends at (309, 186), so all sixteen
// lie inside the 320 x 200 back buffer. Keep that true if the count, size or steps change, or the
// per-pixel figure will count pixels outside it.
constexpr int kSprite = 32, kSpritesPerRun = 16;

// Both pointers are set in main before any routine runs; the wrappers below use them without a
// null test.
bitmap* back;
bitmap* sprite;

void library_blit(uint8_t) { blit(back, screen_bitmap(), 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT); }
void reference_copy(uint8_t) { reference_copy_rep_movsw(back->pixels); }
// Rows of 318 of the 320 pixels: a move per row.
void library_blit_rows(uint8_t) { blit(back, screen_bitmap(), 1, 0, 1, 0, SCREEN_WIDTH - 2, SCREEN_HEIGHT); }
void library_clear(uint8_t colour) { bitmap_clear(back, colour); }
void reference_clear(uint8_t colour) { reference_fill_rep_stosd(back->pixels, colour); }
void library_sprites(uint8_t) {
    for (int i = 0; i < kSpritesPerRun; ++i) draw_sprite(back, sprite, 8 + i * 18, 20 + i * 9);
}

// Compares two pixels at a time. The offset stops at 64000, below 65536, so the 16-bit counter
// does not wrap.
bool frame_is_back() {
    for (uint16_t offset = 0; offset < FRAME_BYTES; offset += 2)
        if (platform::real_load<uint16_t>(VIDEO_SEGMENT, offset) != platform::real_load<uint16_t>(back->pixels, offset))
            return false;
    return true;
}

}  // namespace

int main() {
    using measurement = bench::measurement<uint32_t>;
    measurement copy[] = {
        {"blit, a back buffer onto the screen whole", library_blit},
        {"reference: rep movsw", reference_copy},
    };
    // The report picks these rows by index, so add new ones at the end. library_clear destroys the
    // pattern in back, so this table is timed after the copies have been checked against it.
    measurement others[] = {
        {"blit, rows of 318 pixels", library_blit_rows},
        {"bitmap_clear, a back buffer", library_clear},
        {"reference: rep stosd", reference_clear},
        {"draw_sprite, 32 x 32, a quarter transparent", library_sprites},
    };
    back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    sprite = create_bitmap(kSprite, kSprite);
    if (back == nullptr || sprite == nullptr) {
        error_printf("no DOS memory for the bitmaps\n");
        return 1;
    }
    // Neighbours differ by 3 and rows by 1, modulo 256, so a copy that is off by a pixel or a row
    // fails the check: (100, 10) holds 310 - 256 = 54.
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) bitmap_put_pixel(back, x, y, uint8_t(x * 3 + y));
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) bitmap_put_pixel(sprite, x, y, (x + y) % 4 == 0 ? 0 : uint8_t(32 + x + y));
    set_mode13();
    // On failure the helper has already restored text mode and named the copy, so main only has to
    // return.
    if (!bench::check_and_time_copies(copy, frame_is_back, bench::runs_per_kilotick)) return 1;
    for (measurement& m : others) m.rate = bench::runs_per_kilotick(m.routine);
    set_textmode();
    destroy_bitmap(sprite);
    destroy_bitmap(back);

    console_printf("gfx13 %s target, bitmaps, runs per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : copy) bench::print_rate(m.name, m.rate, "runs/s");
    for (const measurement& m : others) bench::print_rate(m.name, m.rate, "runs/s");
    // Time against the yardstick's time: 1.000 is as fast as the string instruction.
    bench::print_ratio("time of blit / rep movsw", copy[1].rate, copy[0].rate);
    // Time is the inverse of rate, so the reference's rate is the numerator: 2000 against the
    // library's 1600 prints 1.250.
    bench::print_ratio("time of blit by rows / rep movsw", copy[1].rate, others[0].rate);
    bench::print_ratio("time of bitmap_clear / rep stosd", others[2].rate, others[1].rate);
    bench::print_instructions_per_pixel("blit", copy[0].rate, FRAME_BYTES);
    bench::print_instructions_per_pixel("rep movsw", copy[1].rate, FRAME_BYTES);
    bench::print_instructions_per_pixel("bitmap_clear", others[1].rate, FRAME_BYTES);
    bench::print_instructions_per_pixel("rep stosd", others[2].rate, FRAME_BYTES);
    // Counts all 16384 pixels of the sixteen squares, including the transparent quarter, so this
    // is the cost per pixel visited, not per pixel stored.
    bench::print_instructions_per_pixel("draw_sprite", others[3].rate, kSprite * kSprite * kSpritesPerRun);
    return 0;
}
