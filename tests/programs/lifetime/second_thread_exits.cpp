// A client that ends from a thread of its own with exit(): the end work of
// the program (its exit handlers, the start-up's end) runs on that thread,
// and the program ends with the status it asked for, on every target.
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "gfx13/gfx13.h"

int main() {
    set_mode13();
    put_pixel(17, 42, 0x9D);
    std::printf("pixel (17,42) = %u\n", unsigned(get_pixel(17, 42)));
    std::fflush(stdout);
    std::thread other([] { std::exit(7); });
    other.join();
    return 0;
}
