// A back buffer and a sprite sheet: each frame a scene is drawn into a bitmap
// in memory with the bitmap calls (sky, ground, sun, text), the sprites of
// SPRITES.PCX bounce over it, drawn transparent and mirrored to face where
// they go, one of them scaled up in a corner, and the whole frame reaches the
// screen in one blit.
//   sprites              runs until a key or a click
//   sprites --frames N   ends after N frames of the 70 Hz display as well
#include <stdint.h>

#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "gfx13/image.h"
#include "pacing.h"
#include "platform/console.h"

namespace {

constexpr int kSide = 32, kSprites = 8, kMovers = 10, kHorizon = 130;
constexpr uint8_t kSky = 64, kGround = 128, kSun = 39, kWhite = 1, kShadow = 15;

struct mover {
    int x, y, dx, dy, sprite;
};

void scene(bitmap* back, unsigned frame) {
    for (int y = 0; y < kHorizon; ++y) bitmap_draw_hline(back, y, 0, SCREEN_WIDTH - 1, uint8_t(kSky + y * 63 / kHorizon));
    for (int y = kHorizon; y < SCREEN_HEIGHT; ++y)
        bitmap_draw_hline(back, y, 0, SCREEN_WIDTH - 1, uint8_t(kGround + (y - kHorizon) * 63 / (SCREEN_HEIGHT - kHorizon)));
    // The sun sinks a pixel every eight frames and comes up again.
    const int sun_y = 20 + int(frame / 8 % 120);
    bitmap_fill_circle(back, 250, sun_y, 18, kSun);
    bitmap_draw_circle(back, 250, sun_y, 22, uint8_t(kSun - 3));
    for (int i = 0; i < 6; ++i) bitmap_draw_line(back, 20 + i * 50, SCREEN_HEIGHT - 1, 160, kHorizon, uint8_t(kGround + 40));
    bitmap_draw_rect(back, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kWhite);
    bitmap_draw_text_on(back, 6, 6, " gfx13 sprites ", kWhite, kShadow);
}

void move(mover& m) {
    m.x += m.dx;
    m.y += m.dy;
    if (m.x < -8 || m.x > SCREEN_WIDTH - kSide + 8) m.dx = -m.dx;
    if (m.y < 16 || m.y > SCREEN_HEIGHT - kSide - 4) m.dy = -m.dy;
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned frames = examples::frames_argument(argc, argv, 0);
    image_palette colours;
    image_error error = IMAGE_OK;
    bitmap* sheet = load_pcx("SPRITES.PCX", colours, &error);
    if (sheet == nullptr) {
        console_printf("sprites: SPRITES.PCX: %s\n", image_error_text(error));
        return 1;
    }
    bitmap* sprites[kSprites] = {};
    bitmap* back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    bool have_all = back != nullptr;
    for (int i = 0; i < kSprites && have_all; ++i) {
        sprites[i] = create_bitmap(kSide, kSide);
        have_all = sprites[i] != nullptr;
        if (have_all) blit(sheet, sprites[i], (i % 4) * kSide, (i / 4) * kSide, 0, 0, kSide, kSide);
    }
    destroy_bitmap(sheet);
    if (!have_all) {
        console_printf("sprites: no memory for the bitmaps\n");
        return 1;
    }

    set_mode13();
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        for (int c = 0; c < 3; ++c) palette[i][c] = colours[i][c];
    set_palette();
    mover movers[kMovers];
    for (int i = 0; i < kMovers; ++i)
        movers[i] = {10 + i * 29, 20 + (i * 37) % 120, i % 2 ? 2 : -1 - i % 3, i % 3 ? 1 : -2, i % kSprites};
    unsigned frame = 0;
    for (;;) {
        scene(back, frame);
        for (mover& m : movers) {
            // Ships face where they fly, arrows where they fall.
            if (m.dx < 0)
                draw_sprite_h_flip(back, sprites[m.sprite], m.x, m.y);
            else if (m.dy > 0 && m.sprite == 7)
                draw_sprite_v_flip(back, sprites[m.sprite], m.x, m.y);
            else
                draw_sprite(back, sprites[m.sprite], m.x, m.y);
            move(m);
        }
        bitmap_draw_rect(back, SCREEN_WIDTH - 71, SCREEN_HEIGHT - 71, SCREEN_WIDTH - 6, SCREEN_HEIGHT - 6, kWhite);
        stretch_blit(sprites[frame / 70 % kSprites], back, 0, 0, kSide, kSide, SCREEN_WIDTH - 70, SCREEN_HEIGHT - 70, 64, 64);
        blit(back, screen_bitmap(), 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        ++frame;
        if (frame == frames || examples::pause_for_input(1)) break;
    }
    set_textmode();
    for (bitmap* s : sprites) destroy_bitmap(s);
    destroy_bitmap(back);
    console_printf("sprites: %u frames\n", frame);
    return 0;
}
