// Image files through DOS: a picture saved as PCX and as BMP, loaded back and
// shown, the PCX one whole and the BMP one as a sprite; a missing file and a
// bad one refused. What the calls answered is printed, and the frame and the
// DAC go to the file named by the first argument. Built for the host and for
// DOS from this one source: the two files must be the same bytes.
#include <stdint.h>

#include "frame_dump.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "gfx13/image.h"
#include "platform/console.h"

namespace {

void make_palette(image_palette colours) {
    for (int i = 0; i < 256; ++i) {
        colours[i][0] = uint8_t(i % 64);
        colours[i][1] = uint8_t((i * 3) % 64);
        colours[i][2] = uint8_t(63 - i % 64);
    }
}

bitmap* picture(int w, int h) {
    bitmap* b = create_bitmap(w, h);
    if (b == nullptr) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bitmap_put_pixel(b, x, y, (x / 7 + y / 5) % 3 == 0 ? 0 : uint8_t(x + 2 * y));
    return b;
}

bool report(const char* what, image_error e) {
    console_printf("%s: %s\n", what, image_error_text(e));
    return e == IMAGE_OK;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        console_printf("usage: image_file_probe FILE\n");
        return 2;
    }
    image_palette colours;
    make_palette(colours);
    bitmap* original = picture(150, 90);
    if (original == nullptr) return 1;
    bool fine = report("save_pcx PROBE.PCX", save_pcx("PROBE.PCX", original, colours));
    fine = report("save_bmp PROBE.BMP", save_bmp("PROBE.BMP", original, colours)) && fine;
    destroy_bitmap(original);
    image_palette from_pcx, from_bmp;
    image_error e = IMAGE_OK;
    bitmap* a = load_pcx("PROBE.PCX", from_pcx, &e);
    fine = report("load_pcx PROBE.PCX", e) && fine;
    bitmap* b = load_bmp("PROBE.BMP", from_bmp, &e);
    fine = report("load_bmp PROBE.BMP", e) && fine;
    report("load_bmp NONE.BMP", load_bmp("NONE.BMP", nullptr, &e) == nullptr ? e : IMAGE_OK);
    report("load_bmp PROBE.PCX", load_bmp("PROBE.PCX", nullptr, &e) == nullptr ? e : IMAGE_OK);
    if (!fine || a == nullptr || b == nullptr) return 1;

    set_mode13();
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        for (int c = 0; c < 3; ++c) palette[i][c] = from_bmp[i][c];
    set_palette();
    clear_screen(5);
    blit(a, screen_bitmap(), 0, 0, 10, 10, a->width, a->height);
    draw_sprite(screen_bitmap(), b, 170, 100);
    draw_sprite_h_flip(screen_bitmap(), b, 250, -20);
    destroy_bitmap(a);
    destroy_bitmap(b);
    const bool written = dump_frame_and_dac(argv[1]);
    set_textmode();
    return written ? 0 : 1;
}
