// An image viewer: the PCX or BMP file named on the command line in its own
// palette, centred, or scaled down to fit when larger than the screen; then
// what the screen shows is written to VIEWSHOT.PCX.
//   viewer FILE              shows it until a key or a click
//   viewer FILE --frames N   for N frames of the 70 Hz display at most
#include <stdint.h>

#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "gfx13/image.h"
#include "pacing.h"
#include "platform/console.h"

namespace {

const char* const kScreenshot = "VIEWSHOT.PCX";

// The name's extension, case aside, is `extension` (".BMP").
bool ends_with(const char* name, const char* extension) {
    const char* dot = nullptr;
    for (const char* c = name; *c; ++c)
        if (*c == '.') dot = c;
    if (dot == nullptr) return false;
    for (; *dot && *extension; ++dot, ++extension)
        if ((*dot >= 'a' && *dot <= 'z' ? *dot - 32 : *dot) != *extension) return false;
    return *dot == *extension;
}

// PCX or BMP by the extension; any other name is tried as both.
bitmap* load_image(const char* name, image_palette colours, image_error& error) {
    if (ends_with(name, ".BMP")) return load_bmp(name, colours, &error);
    bitmap* b = load_pcx(name, colours, &error);
    if (b == nullptr && !ends_with(name, ".PCX") && error == IMAGE_NOT_THIS_FORMAT) b = load_bmp(name, colours, &error);
    return b;
}

// Centred when it fits; else scaled by the one factor that fits both sides.
void show(const bitmap* image) {
    int w = image->width, h = image->height;
    if (w <= SCREEN_WIDTH && h <= SCREEN_HEIGHT) {
        blit(image, screen_bitmap(), 0, 0, (SCREEN_WIDTH - w) / 2, (SCREEN_HEIGHT - h) / 2, w, h);
        return;
    }
    if (int64_t(w) * SCREEN_HEIGHT > int64_t(h) * SCREEN_WIDTH) {
        h = int(int64_t(h) * SCREEN_WIDTH / w);
        w = SCREEN_WIDTH;
    } else {
        w = int(int64_t(w) * SCREEN_HEIGHT / h);
        h = SCREEN_HEIGHT;
    }
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    stretch_blit(image, screen_bitmap(), 0, 0, image->width, image->height, (SCREEN_WIDTH - w) / 2,
                 (SCREEN_HEIGHT - h) / 2, w, h);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        console_printf("usage: viewer FILE [--frames N]\n");
        return 2;
    }
    const char* name = argv[1];
    unsigned frames = 0;
    if (argc >= 4 && examples::same_text(argv[2], "--frames") && !examples::parse_digits(argv[3], frames)) {
        console_printf("viewer: --frames %s: not a number of frames\n", argv[3]);
        return 2;
    }
    image_palette colours;
    image_error error = IMAGE_OK;
    bitmap* image = load_image(name, colours, error);
    if (image == nullptr) {
        console_printf("viewer: %s: %s\n", name, image_error_text(error));
        return 1;
    }
    set_mode13();
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        for (int c = 0; c < 3; ++c) palette[i][c] = colours[i][c];
    set_palette();
    clear_screen(0);
    show(image);
    if (frames > 0)
        examples::pause_for_input(frames);
    else
        while (!examples::pause_for_input(1)) {
        }
    const image_error saved = save_pcx(kScreenshot, screen_bitmap(), colours);
    set_textmode();
    console_printf("viewer: %s, %d x %d\n", name, image->width, image->height);
    if (saved == IMAGE_OK)
        console_printf("viewer: the screen written to %s\n", kScreenshot);
    else
        console_printf("viewer: %s: %s\n", kScreenshot, image_error_text(saved));
    destroy_bitmap(image);
    return saved == IMAGE_OK ? 0 : 1;
}
