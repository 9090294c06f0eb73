// pm32's bitmaps beside hand-written string moves and fills
// (pm32_reference_loops.asm), timed in one DOS run under the DPMI host
// (pm32_timing.h): a back buffer blitted whole onto the screen against rep
// movsd, bitmap_clear against rep stosd, and draw_sprite's instructions per
// pixel.
#include <stdint.h>

#include "bench/dos/copy_check.h"
#include "bench/dos/pm32_start.h"
#include "bench/dos/pm32_timing.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/target_calls/pm32_calls.h"

extern "C" {
void pm32_reference_clear_rep_stosd(uint8_t colour, uint16_t selector);
void pm32_reference_copy_rep_movsd(const void* buffer, uint16_t selector);
}

namespace {

// Each rate here comes from a fixed number of runs, where the real-mode benchmarks count the runs
// that fit in a fixed time.
constexpr uint16_t kRuns = 500;
constexpr int kSprite = 32, kSpritesPerRun = 16;

bitmap* back;
bitmap* sprite;

void library_blit(uint8_t) { blit(back, screen_bitmap(), 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT); }
// Here pixels is an ordinary pointer in program memory, so it is passed as it stands, and the
// selector goes along as a separate argument.
void reference_copy(uint8_t) { pm32_reference_copy_rep_movsd(back->pixels, linear_selector); }
// Rows of 318 of the 320 pixels: a move per row.
void library_blit_rows(uint8_t) { blit(back, screen_bitmap(), 1, 0, 1, 0, SCREEN_WIDTH - 2, SCREEN_HEIGHT); }
void library_clear(uint8_t colour) { bitmap_clear(back, colour); }
void library_clear_screen(uint8_t colour) { bitmap_clear(screen_bitmap(), colour); }
// Takes only a colour and a selector, no buffer address, so unlike library_clear it is not
// directed at back.
void reference_clear(uint8_t colour) { pm32_reference_clear_rep_stosd(colour, linear_selector); }
void library_sprites(uint8_t) {
    for (int i = 0; i < kSpritesPerRun; ++i) draw_sprite(back, sprite, 8 + i * 18, 20 + i * 9);
}
// Same sprites and positions as library_sprites with only the destination changed, so the gap
// between the two rates is the cost of drawing to the screen bitmap.
void library_sprites_on_screen(uint8_t) {
    for (int i = 0; i < kSpritesPerRun; ++i) draw_sprite(screen_bitmap(), sprite, 8 + i * 18, 20 + i * 9);
}

// The two sides are read differently: the frame by linear address through far_peekb, the buffer by
// plain indexing. Going byte by byte costs nothing in the figures, since the check runs outside
// the timing.
bool frame_is_back() {
    for (uint32_t offset = 0; offset < FRAME_BYTES; ++offset)
        if (far_peekb(VIDEO_LINEAR_BASE + offset) != back->pixels[offset]) return false;
    return true;
}

}  // namespace

int main() {
    using measurement = bench::measurement<double>;
    measurement copy[] = {
        {"blit, a back buffer onto the screen whole", library_blit},
        {"reference: rep movsd", reference_copy},
    };
    // The ratios and per-pixel lines below use fixed positions: 1 and 2 are the clears, 3 their
    // yardstick, 4 and 5 the sprites. Inserting a row in the middle would silently pair the wrong
    // rates.
    measurement others[] = {
        {"blit, rows of 318 pixels", library_blit_rows},
        {"bitmap_clear, a back buffer", library_clear},
        {"bitmap_clear, the screen bitmap", library_clear_screen},
        {"reference: rep stosd", reference_clear},
        {"draw_sprite, 32 x 32, a quarter transparent, into a back buffer", library_sprites},
        {"draw_sprite, the same onto the screen", library_sprites_on_screen},
    };
    // Allocated and filled before the benchmark starts, so setup is not part of any timed run and
    // a failed allocation ends the program early.
    back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    sprite = create_bitmap(kSprite, kSprite);
    if (back == nullptr || sprite == nullptr) {
        error_printf("no memory for the bitmaps\n");
        return 1;
    }
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) bitmap_put_pixel(back, x, y, uint8_t(x * 3 + y));
    // The diagonals where x + y is a multiple of 4 get colour 0, 256 of the 1024 pixels. The rest
    // hold 33 to 94, so no opaque pixel wraps round to 0.
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) bitmap_put_pixel(sprite, x, y, (x + y) % 4 == 0 ? 0 : uint8_t(32 + x + y));
    if (!bench::start_pm32_benchmark()) return 1;
    // Binds the run count, because check_and_time_copies calls its timer with the routine alone.
    const auto rate_of = [](void (*routine)(uint8_t)) { return bench::runs_per_second(routine, kRuns); };
    // The copies go first, while back still holds its pattern; library_clear in the next table
    // overwrites it.
    if (!bench::check_and_time_copies(copy, frame_is_back, rate_of)) return 1;
    for (measurement& m : others) m.rate = rate_of(m.routine);
    set_textmode();
    destroy_bitmap(sprite);
    destroy_bitmap(back);

    console_printf("gfx13 %s target, bitmaps, runs per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : copy) console_printf("  %s: %f runs/s\n", m.name, m.rate);
    for (const measurement& m : others) console_printf("  %s: %f runs/s\n", m.name, m.rate);
    // Time against the yardstick's time: 1.000 is as fast as the string instruction.
    const auto time_ratio = [](double library, double reference) { return library > 0 ? reference / library : 0.0; };
    // The library's rate is the first argument here, the reverse of print_ratio's order in the
    // real-mode benchmark. Rates of 400 for blit and 500 for rep movsd give 500 / 400 = 1.25; a
    // library rate of zero gives 0 instead of a division by zero.
    console_printf("  ratio time of blit / rep movsd: %f\n", time_ratio(copy[0].rate, copy[1].rate));
    console_printf("  ratio time of blit by rows / rep movsd: %f\n", time_ratio(others[0].rate, copy[1].rate));
    console_printf("  ratio time of bitmap_clear / rep stosd: %f\n", time_ratio(others[1].rate, others[3].rate));
    console_printf("  ratio time of bitmap_clear on the screen / rep stosd: %f\n", time_ratio(others[2].rate, others[3].rate));
    const auto per_pixel = [](const char* what, double rate, uint32_t pixels) {
        console_printf("  instructions per pixel, %s: %f\n", what, bench::instructions_per_pixel(rate, pixels));
    };
    per_pixel("blit", copy[0].rate, FRAME_BYTES);
    per_pixel("rep movsd", copy[1].rate, FRAME_BYTES);
    per_pixel("bitmap_clear", others[1].rate, FRAME_BYTES);
    per_pixel("rep stosd", others[3].rate, FRAME_BYTES);
    // The divisor is 32 * 32 * 16 = 16384 pixels a run. Transparent pixels are included, since
    // they too must be read and tested.
    per_pixel("draw_sprite into a back buffer", others[4].rate, kSprite * kSprite * kSpritesPerRun);
    per_pixel("draw_sprite onto the screen", others[5].rate, kSprite * kSprite * kSpritesPerRun);
    return 0;
}
