// Bitmaps drawn on: every drawing call on a back buffer under a clip
// rectangle, the buffer blitted onto the screen, and shapes on the screen
// bitmap under a clip of its own; the frame and the DAC then go to the file
// named by the first argument. Built for the host and for DOS from this one
// source: the two files must be the same bytes. (The sprites and moves are
// sprite_probe's: a real-mode program has no room for both. Text is left out:
// the host's video BIOS font is not DOSBox's.)
#include <stdint.h>

#include "frame_dump.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"

namespace {

void draw(bitmap* back) {
    bitmap_clear(back, 17);
    bitmap_set_clip(back, 10, 8, 309, 189);
    bitmap_clear(back, 18);
    for (int i = 0; i < 12; ++i) bitmap_draw_line(back, -40 + i * 37, -20, 360 - i * 29, 230, uint8_t(32 + i));
    bitmap_draw_hline(back, 100, -5, 400, 1);
    bitmap_draw_vline(back, 160, 250, -9, 2);
    bitmap_draw_rect(back, 5, 5, 120, 70, 3);
    bitmap_fill_rect(back, 300, 150, 250, 210, 4);
    bitmap_draw_circle(back, 300, 20, 45, 5);
    bitmap_fill_circle(back, 60, 150, 30, 6);
    bitmap_fill_circle_outside(back, 200, 60, 25, 7);
    bitmap_set_clip(back, 0, 0, back->width - 1, back->height - 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        console_printf("usage: bitmap_probe FILE\n");
        return 2;
    }
    bitmap* back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (back == nullptr) {
        console_printf("bitmap_probe: no memory for the bitmaps\n");
        return 1;
    }
    set_mode13();
    draw(back);
    bitmap* screen = screen_bitmap();
    blit(back, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    bitmap_set_clip(screen, 20, 20, 299, 179);
    bitmap_draw_circle(screen, 160, 100, 95, 9);
    bitmap_draw_line(screen, 0, 199, 319, 0, 10);
    bitmap_fill_rect(screen, 280, 5, 330, 40, 11);
    bitmap_set_clip(screen, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    destroy_bitmap(back);
    const bool written = dump_frame_and_dac(argv[1]);
    set_textmode();
    if (!written) {
        console_printf("bitmap_probe: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
