// One drawing session through every drawing call, two clears, a circle partly
// outside the frame and the palette writes; then the frame (64000 bytes, read
// back through the library) and the 256 DAC registers (768 bytes) go to the
// file named by the first argument. Built for the host and for DOS from this
// one source: the two files must be the same bytes.
#include <stdint.h>

#include "frame_dump.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

void draw() {
    clear_screen(0x37);
    clear_screen(0x21);
    for (uint16_t i = 0; i < 150; ++i) put_pixel(uint16_t(i * 2), uint16_t(i * 7 % 200), uint8_t(i));
    put_pixel(400, 10, 1);  // outside: nothing
    draw_line(0, 0, 319, 199, 1);
    draw_line(319, 0, 0, 199, 2);
    draw_line(10, 190, 30, 5, 3);
    draw_line(250, 20, 40, 60, 4);
    draw_line(5, 5, 5, 5, 5);
    draw_hline(100, 300, 20, 6);
    draw_vline(160, 199, 0, 7);
    draw_rect(20, 20, 120, 80, 8);
    fill_rect(200, 150, 140, 120, 9);
    draw_circle(300, 30, 60, 10);  // partly outside, on the right and above
    draw_circle(160, 100, 45, 11);
    fill_circle_outside(60, 140, 30, 12);
    // The reads: row 100 copied onto row 199.
    for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) put_pixel(x, 199, get_pixel(x, 100));
    // Every colour once, each written by put_pixel_ns as its caller passed it.
    for (uint16_t colour = 0; colour < 256; ++colour) put_pixel(uint16_t(32 + colour), 197, uint8_t(colour));
}

void set_colours() {
    for (unsigned i = 0; i < PALETTE_ENTRIES; ++i) {
        palette[i][0] = uint8_t(i);
        palette[i][1] = uint8_t(i * 3);
        palette[i][2] = uint8_t(255 - i);
    }
    set_palette();
    palette[7][0] = 63;
    palette[7][1] = 0;
    palette[7][2] = 40;
    set_palette_entry(7);
    get_palette_entry(9);
    palette[200][0] = palette[9][2];
    set_palette_entry(200);
    // The table has no entry 255: its register is written here, past the library.
    platform::port_out(PORT_DAC_WRITE_INDEX, 255);
    for (uint8_t component = 1; component <= 3; ++component) platform::port_out(PORT_DAC_DATA, component);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    set_mode13();
    draw();
    set_colours();
    const bool written = dump_frame_and_dac(argv[1]);
    set_textmode();
    return written ? 0 : 1;
}
