// A client whose function marked __attribute__((destructor)) draws and reads
// back after main has returned, after every exit handler and object
// destructor: the library still works there, on every target.
#include <cstdio>

#include "gfx13/gfx13.h"

namespace {

__attribute__((destructor)) void draw_at_the_very_end() {
    put_pixel(17, 42, 0x9D);
    draw_circle(160, 100, 50, 0x3C);
    std::printf("pixel (17,42) = %u, (160,50) = %u\n", unsigned(get_pixel(17, 42)), unsigned(get_pixel(160, 50)));
}

}  // namespace

int main() {
    set_mode13();
    clear_screen(1);
    return 0;
}
