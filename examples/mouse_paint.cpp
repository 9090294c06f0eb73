// Painting with the mouse: the left button draws, the right one picks up the
// colour under the pointer (from the strip at the bottom, or from the
// picture), both together end the program, and so does Escape. A key with a
// character picks colour (character mod 32) of the strip. Each button change
// and each key is reported. Mouse and keys are read once a frame, at the
// vertical retrace. F2 saves the picture above the strip as PAINT.PCX.
//   mouse_paint                   paints until both buttons go down or Escape
//   mouse_paint FILE              starts from the picture in FILE (PCX or BMP)
//   mouse_paint [FILE] --frames N ends after N frames of the 70 Hz display as well
#include <stdint.h>

#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "gfx13/image.h"
#include "keyboard/keyboard.h"
#include "mouse/mouse.h"
#include "pacing.h"
#include "platform/console.h"

namespace {

constexpr uint16_t kStripTop = 186;
constexpr uint8_t kStripColours = 32;  // the 16 CGA colours and 16 greys

void draw_strip() {
    for (uint8_t c = 0; c < kStripColours; ++c)
        fill_rect(uint16_t(c * 10), kStripTop, uint16_t(c * 10 + 9), SCREEN_HEIGHT - 1, c);
    draw_hline(kStripTop - 1, 0, SCREEN_WIDTH - 1, 7);
}

void show_colour(uint8_t colour) { fill_rect(300, 2, 317, 12, colour); }

// The mouse driver draws its pointer into video memory and puts back what it
// covered when the pointer moves: what is drawn under a shown pointer would be
// undone, and a pixel read there would be the pointer's. The pointer is hidden
// while the screen is drawn on or read.
struct PointerHidden {
    PointerHidden() { mouse_hide(); }
    ~PointerHidden() { mouse_show(); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;
};

const char* const kSavedPicture = "PAINT.PCX";

// The palette as the DAC holds it; register 255, which the shadow does not
// keep, as black.
void current_palette(image_palette colours) {
    get_palette();
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) colours[i][c] = i < PALETTE_ENTRIES ? palette[i][c] : 0;
}

// The picture above the strip, without the pointer, into a file.
void save_picture() {
    bitmap* picture = create_bitmap(SCREEN_WIDTH, kStripTop - 1);
    image_error error = IMAGE_NO_MEMORY;
    if (picture != nullptr) {
        image_palette colours;
        current_palette(colours);
        {
            const PointerHidden hidden;
            blit(screen_bitmap(), picture, 0, 0, 0, 0, SCREEN_WIDTH, kStripTop - 1);
        }
        error = save_pcx(kSavedPicture, picture, colours);
        destroy_bitmap(picture);
    }
    if (error == IMAGE_OK)
        console_printf("saved %s\n", kSavedPicture);
    else
        console_printf("%s: %s\n", kSavedPicture, image_error_text(error));
}

// A picture from a file above the strip, in its own palette.
bool load_picture(const char* name) {
    image_palette colours;
    image_error error = IMAGE_OK;
    bitmap* picture = load_pcx(name, colours, &error);
    if (picture == nullptr && error == IMAGE_NOT_THIS_FORMAT) picture = load_bmp(name, colours, &error);
    if (picture == nullptr) {
        console_printf("mouse_paint: %s: %s\n", name, image_error_text(error));
        return false;
    }
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        for (int c = 0; c < 3; ++c) palette[i][c] = colours[i][c];
    set_palette();
    bitmap* screen = screen_bitmap();
    bitmap_set_clip(screen, 0, 0, SCREEN_WIDTH - 1, kStripTop - 2);
    blit(picture, screen, 0, 0, 0, 0, picture->width, picture->height);
    bitmap_set_clip(screen, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    destroy_bitmap(picture);
    console_printf("loaded %s\n", name);
    return true;
}

// A brush two pixels wide and tall, kept above the strip.
void stroke(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
    for (uint16_t dy = 0; dy < 2; ++dy)
        for (uint16_t dx = 0; dx < 2; ++dx) {
            const uint16_t ya = uint16_t(y1 + dy), yb = uint16_t(y2 + dy);
            if (ya < kStripTop - 1 && yb < kStripTop - 1) draw_line(uint16_t(x1 + dx), ya, uint16_t(x2 + dx), yb, colour);
        }
}

}  // namespace

int main(int argc, char** argv) {
    const char* start_from = argc >= 2 && argv[1][0] != '-' ? argv[1] : nullptr;
    const int shift = start_from != nullptr ? 1 : 0;
    const unsigned frames = examples::frames_argument(argc - shift, argv + shift, examples::kEndless);
    set_mode13();
    mouse_reset();
    if (!mouse_present) {
        set_textmode();
        console_printf("mouse_paint: no mouse driver\n");
        return 1;
    }
    if (start_from != nullptr && !load_picture(start_from)) {
        set_textmode();
        return 1;
    }
    draw_strip();
    uint8_t colour = 15;
    show_colour(colour);
    mouse_show();

    bool left = false, right = false;
    uint16_t last_x = 0, last_y = 0;
    unsigned frame = 0;
    for (; frame != frames; ++frame) {
        wait_retrace();
        if (key_waiting()) {
            const uint16_t key = read_key();
            console_printf("key scan %u char %u\n", KEY_SCAN(key), KEY_CHAR(key));
            if (KEY_SCAN(key) == KEY_SCAN_ESCAPE) break;
            if (KEY_SCAN(key) == KEY_SCAN_F2) save_picture();
            if (KEY_CHAR(key) != 0) {
                colour = uint8_t(KEY_CHAR(key) % kStripColours);
                const PointerHidden hidden;
                show_colour(colour);
            }
        }
        mouse_poll();
        const bool l = mouse_left != 0, r = mouse_right != 0;
        if (l && r) {
            console_printf("both buttons at %u,%u: done\n", mouse_x, mouse_y);
            break;
        }
        if (l != left) console_printf("left %s at %u,%u\n", l ? "down" : "up", mouse_x, mouse_y);
        if (r && !right) {
            const PointerHidden hidden;
            colour = get_pixel(mouse_x, mouse_y);
            show_colour(colour);
            console_printf("right down at %u,%u: colour %u\n", mouse_x, mouse_y, colour);
        }
        // Painting stays above the strip, so the colours can always be picked again.
        if (l && mouse_y < kStripTop - 1) {
            const PointerHidden hidden;
            if (left && last_y < kStripTop - 1) stroke(last_x, last_y, mouse_x, mouse_y, colour);
            else stroke(mouse_x, mouse_y, mouse_x, mouse_y, colour);
        }
        left = l;
        right = r;
        last_x = mouse_x;
        last_y = mouse_y;
    }
    if (frame == frames) console_printf("%u frames: done\n", frames);
    mouse_hide();
    set_textmode();
    console_printf("mouse_paint: bye\n");
    return 0;
}
