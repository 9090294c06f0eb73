// Every drawing call of gfx13 on one screen, over the default palette: all
// 256 colours as a ramp, and each shape in a panel of its own.
//   gallery [seconds]      shows it for 5 s (or as long as asked, or until a key or a click)
//   gallery --frames N     shows it for N frames of the 70 Hz display
#include <cstdint>

#include "gfx13/gfx13.h"
#include "mouse/mouse.h"
#include "pacing.h"
#include "platform/console.h"

namespace {

constexpr uint8_t kWhite = 15, kGrey = 7, kDarkGrey = 8, kBackground = 16 + 2;

// A panel with a frame round it, numbered from the top left, 4 across, 2 down.
struct Panel {
    uint16_t x, y;
};
Panel panel(unsigned n) {
    const Panel p{uint16_t(4 + (n % 4) * 79), uint16_t(4 + (n / 4) * 78)};
    draw_rect(p.x, p.y, uint16_t(p.x + 74), uint16_t(p.y + 73), kDarkGrey);
    return p;
}

void pixels(Panel p) {
    // A dot pattern: every third pixel, its colour from its position.
    for (uint16_t y = 3; y < 71; y += 3)
        for (uint16_t x = 3; x < 72; x += 3) put_pixel(uint16_t(p.x + x), uint16_t(p.y + y), uint8_t(32 + (x + y) % 72));
}

void lines(Panel p) {
    const uint16_t cx = uint16_t(p.x + 37), cy = uint16_t(p.y + 36);
    for (uint16_t i = 0; i <= 8; ++i) {
        draw_line(cx, cy, uint16_t(p.x + 3 + i * 8), uint16_t(p.y + 3), uint8_t(32 + i * 3));
        draw_line(cx, cy, uint16_t(p.x + 3 + i * 8), uint16_t(p.y + 70), uint8_t(56 + i * 3));
    }
}

void hlines_and_vlines(Panel p) {
    for (uint16_t i = 0; i < 16; ++i) draw_hline(uint16_t(p.y + 4 + i * 2), uint16_t(p.x + 4), uint16_t(p.x + 70), uint8_t(16 + i));
    for (uint16_t i = 0; i < 16; ++i) draw_vline(uint16_t(p.x + 4 + i * 4), uint16_t(p.y + 38), uint16_t(p.y + 70), uint8_t(32 + i * 1));
}

void rects(Panel p) {
    for (uint16_t i = 0; i < 8; ++i)
        draw_rect(uint16_t(p.x + 4 + i * 4), uint16_t(p.y + 4 + i * 4), uint16_t(p.x + 70 - i * 4), uint16_t(p.y + 69 - i * 4),
                  uint8_t(40 + i));
}

void filled_rects(Panel p) {
    for (uint16_t i = 0; i < 4; ++i)
        for (uint16_t j = 0; j < 4; ++j)
            fill_rect(uint16_t(p.x + 4 + i * 17), uint16_t(p.y + 4 + j * 17), uint16_t(p.x + 18 + i * 17), uint16_t(p.y + 18 + j * 17),
                      uint8_t(i * 4 + j));
}

void circles(Panel p) {
    for (uint16_t r = 4; r <= 32; r += 4) draw_circle(uint16_t(p.x + 37), uint16_t(p.y + 36), r, uint8_t(32 + r / 4 * 3));
}

void outside_fill(Panel p) {
    // Fills around the circle inside its square, leaving a round hole.
    fill_rect(uint16_t(p.x + 4), uint16_t(p.y + 4), uint16_t(p.x + 70), uint16_t(p.y + 69), kWhite);
    fill_circle_outside(uint16_t(p.x + 37), uint16_t(p.y + 36), 30, 104);
    draw_circle(uint16_t(p.x + 37), uint16_t(p.y + 36), 12, 40);
}

void palette_entry(Panel p) {
    // One colour changed through the palette: DAC register 254 becomes orange.
    fill_rect(uint16_t(p.x + 4), uint16_t(p.y + 4), uint16_t(p.x + 70), uint16_t(p.y + 69), 254);
    palette[254][0] = 63;
    palette[254][1] = 40;
    palette[254][2] = 0;
    set_palette_entry(254);
    for (uint16_t i = 0; i < 4; ++i) draw_circle(uint16_t(p.x + 37), uint16_t(p.y + 36), uint16_t(6 + i * 8), kBackground);
}

void ramp() {
    // The whole palette across the bottom, 256 colours one column each wide... nearly:
    // 320 columns show colour x * 256 / 320, so every colour appears.
    for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) draw_vline(x, 164, 195, uint8_t(x * 256 / SCREEN_WIDTH));
    draw_hline(162, 0, SCREEN_WIDTH - 1, kGrey);
    draw_hline(197, 0, SCREEN_WIDTH - 1, kGrey);
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned frames = examples::frames_argument(argc, argv, 5 * examples::kFramesPerSecond);
    set_mode13();
    clear_screen(kBackground);
    pixels(panel(0));
    lines(panel(1));
    hlines_and_vlines(panel(2));
    rects(panel(3));
    filled_rects(panel(4));
    circles(panel(5));
    outside_fill(panel(6));
    palette_entry(panel(7));
    ramp();
    mouse_reset();
    mouse_show();
    examples::pause_for_input(frames);
    mouse_hide();
    const uint8_t centre = get_pixel(160, 180);
    set_textmode();
    console_printf("gallery: every drawing call and all 256 colours (mid-ramp colour %u)\n", centre);
    return 0;
}
