// A client whose global objects ask for the earliest priority a program may
// give (101): the painter draws in its constructor before main, the witness
// reads back in its destructor after main. The machine is up before the one
// and still up after the other.
#include <cstdio>

#include "gfx13/gfx13.h"

namespace {

struct Witness {
    ~Witness() {
        std::printf("pixel (17,42) = %u, (160,50) = %u\n", unsigned(get_pixel(17, 42)),
                    unsigned(get_pixel(160, 50)));
    }
};
__attribute__((init_priority(101))) Witness witness;

struct Painter {
    Painter() {
        set_mode13();
        put_pixel(17, 42, 0x9D);
        draw_circle(160, 100, 50, 0x3C);
    }
};
__attribute__((init_priority(101))) Painter painter;

}  // namespace

int main() { return 0; }
