// A client whose global object draws in its constructor, before main: the
// drawing is still in the frame when main reads it back.
#include <cstdio>

#include "gfx13/gfx13.h"

namespace {

struct Painter {
    Painter() {
        set_mode13();
        put_pixel(17, 42, 0x9D);
        draw_circle(160, 100, 50, 0x3C);
    }
} painter;

}  // namespace

int main() {
    std::printf("pixel (17,42) = %u, (160,50) = %u\n", unsigned(get_pixel(17, 42)), unsigned(get_pixel(160, 50)));
    set_textmode();
    return 0;
}
