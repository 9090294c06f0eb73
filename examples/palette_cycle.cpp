// Colour cycling: the picture is drawn once, then only the palette moves.
// Rings in colours 1 to 254 over a rainbow palette; every step rotates the
// palette by one entry and sends it to the DAC with set_palette, one step a
// frame, each at the start of the vertical retrace.
//   palette_cycle [seconds]    runs 10 s (or as long as asked, or until a key or a click)
//   palette_cycle --frames N   runs N frames of the 70 Hz display
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "mouse/mouse.h"
#include "pacing.h"
#include "platform/console.h"

namespace {

constexpr unsigned kFirst = 1, kCount = 254;  // the cycled entries

// A colour wheel in 6-bit components: red to yellow, green, cyan, blue, magenta and back.
void rainbow() {
    for (unsigned i = 0; i < kCount; ++i) {
        const unsigned h = i * 6 * 64 / kCount;  // 0 .. 6 * 64
        const unsigned part = h / 64, f = h % 64;
        const uint8_t up = uint8_t(f), down = uint8_t(63 - f);
        const uint8_t rgb[6][3] = {{63, up, 0}, {down, 63, 0}, {0, 63, up}, {0, down, 63}, {up, 0, 63}, {63, 0, down}};
        for (unsigned c = 0; c < 3; ++c) palette[kFirst + i][c] = rgb[part % 6][c];
    }
    palette[0][0] = palette[0][1] = palette[0][2] = 0;
}

void rotate() {
    uint8_t first[3] = {palette[kFirst][0], palette[kFirst][1], palette[kFirst][2]};
    for (unsigned i = kFirst; i + 1 < kFirst + kCount; ++i)
        for (unsigned c = 0; c < 3; ++c) palette[i][c] = palette[i + 1][c];
    for (unsigned c = 0; c < 3; ++c) palette[kFirst + kCount - 1][c] = first[c];
}

unsigned isqrt(unsigned n) {
    unsigned r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

unsigned distance(int dx, int dy) { return isqrt(unsigned(dx * dx + dy * dy)); }

void rings() {
    // Two sets of rings round two centres; where they cross, their colours add up.
    for (uint16_t y = 0; y < SCREEN_HEIGHT; ++y)
        for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) {
            const unsigned a = distance(x - 110, y - 90), b = distance(x - 240, y - 120);
            put_pixel(x, y, uint8_t(kFirst + (a * 3 + b * 2) % kCount));
        }
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned frames = examples::frames_argument(argc, argv, 10 * examples::kFramesPerSecond);
    set_mode13();
    rainbow();
    set_palette();
    rings();
    mouse_reset();
    unsigned steps = 0;
    while (steps < frames) {
        wait_retrace();
        rotate();
        set_palette();
        ++steps;
        if (examples::key_or_click()) break;
    }
    set_textmode();
    console_printf("palette_cycle: %u palette steps\n", steps);
    return 0;
}
