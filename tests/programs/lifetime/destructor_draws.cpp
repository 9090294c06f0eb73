// A client whose global object draws in its destructor, after main has
// returned (a "restore the display" idiom). The witness is defined first, so
// it is destroyed after the painter and reads back what the painter drew.
#include <cstdio>

#include "gfx13/gfx13.h"

namespace {

struct Witness {
    ~Witness() {
        std::printf("pixel (17,42) = %u, (160,50) = %u\n", unsigned(get_pixel(17, 42)),
                    unsigned(get_pixel(160, 50)));
    }
} witness;

struct Painter {
    ~Painter() {
        put_pixel(17, 42, 0x9D);
        draw_circle(160, 100, 50, 0x3C);
    }
} painter;

}  // namespace

int main() {
    set_mode13();
    clear_screen(1);
    return 0;
}
