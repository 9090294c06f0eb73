// Bitmaps moved: sprites plain, mirrored and scaled onto a back buffer and the
// screen, the buffer blitted onto the screen, then parts of the screen moved
// over themselves both ways and cut at a clip rectangle; the frame and the
// DAC then go to the file named by the first argument. Built for the host
// and for DOS from this one source: the two files must be the same bytes.
#include <stdint.h>

#include "frame_dump.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"

namespace {

bitmap* sprite_picture() {
    bitmap* s = create_bitmap(24, 16);
    if (s == nullptr) return nullptr;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) bitmap_put_pixel(s, x, y, (x + y) % 5 == 0 ? 0 : uint8_t(40 + x * 3 + y));
    return s;
}

void draw(bitmap* back, const bitmap* sprite) {
    for (int y = 0; y < back->height; ++y)
        for (int x = 0; x < back->width; x += 4) bitmap_put_pixel(back, x + y % 4, y, uint8_t(x + y));
    bitmap_set_clip(back, 10, 8, 309, 189);
    draw_sprite(back, sprite, -6, 120);
    draw_sprite(back, sprite, 300, 180);
    draw_sprite_h_flip(back, sprite, 300, 40);
    draw_sprite_h_flip(back, sprite, 5, 0);
    draw_sprite_v_flip(back, sprite, 140, 190);
    draw_sprite_v_flip(back, sprite, 150, 100);
    stretch_blit(sprite, back, 2, 2, 20, 12, 230, 90, 70, 50);
    stretch_blit(sprite, back, 0, 0, 24, 16, 20, 20, 12, 8);
    bitmap_set_clip(back, 0, 0, back->width - 1, back->height - 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        console_printf("usage: sprite_probe FILE\n");
        return 2;
    }
    bitmap* back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    bitmap* sprite = sprite_picture();
    if (back == nullptr || sprite == nullptr) {
        console_printf("sprite_probe: no memory for the bitmaps\n");
        return 1;
    }
    set_mode13();
    draw(back, sprite);
    bitmap* screen = screen_bitmap();
    blit(back, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // Moved over themselves on the screen, both ways, and cut at its edges.
    blit(screen, screen, 0, 0, 3, 2, 100, 60);
    blit(screen, screen, 200, 120, 190, 115, 130, 90);
    blit(screen, screen, 0, 10, 0, 0, SCREEN_WIDTH, 50);
    bitmap_set_clip(screen, 20, 20, 299, 179);
    blit(back, screen, 100, 100, 250, 150, 120, 80);
    draw_sprite(screen, sprite, 290, 170);
    draw_sprite_v_flip(screen, sprite, 10, 10);
    bitmap_set_clip(screen, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    destroy_bitmap(sprite);
    destroy_bitmap(back);
    const bool written = dump_frame_and_dac(argv[1]);
    set_textmode();
    if (!written) {
        console_printf("sprite_probe: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
