// A client that registers atexit handlers before main. They run in reverse
// order of registration, so the report, registered first, runs after the
// painting and reads back what it drew.
#include <cstdio>
#include <cstdlib>

#include "gfx13/gfx13.h"

namespace {

void report() {
    std::printf("pixel (17,42) = %u, (160,50) = %u\n", unsigned(get_pixel(17, 42)), unsigned(get_pixel(160, 50)));
}

void paint() {
    put_pixel(17, 42, 0x9D);
    draw_circle(160, 100, 50, 0x3C);
}

struct Registrar {
    Registrar() {
        std::atexit(report);
        std::atexit(paint);
    }
} registrar;

}  // namespace

int main() {
    set_mode13();
    clear_screen(1);
    return 0;
}
