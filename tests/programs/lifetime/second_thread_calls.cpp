// A client that calls the library from a thread of its own beside main (the
// library is single-threaded): the first call that reaches the machine from
// that thread stops the program with a message naming the misuse. What it
// would race on: palette round trips through the DAC ports, the mouse poll
// through the interrupt call, drawing through FS on pm32.
#include <cstdio>
#include <thread>

#include "gfx13/gfx13.h"
#include "mouse/mouse.h"

int main() {
    set_mode13();
    std::printf("main started\n");
    std::fflush(stdout);
    std::thread other([] {
        for (int i = 0; i < 1000; ++i) {
            set_palette_entry(uint8_t(i));
            mouse_poll();
            draw_line(0, 0, 319, 199, uint8_t(i));
        }
    });
    other.join();
    std::printf("the second thread was not stopped\n");
    set_textmode();
    return 0;
}
