// A client that only draws and waits for the vertical retrace: no other call
// of the machine, so what the window shows comes from the hand-over at each
// retrace. A band moves down the frame, one row a frame, for the frames asked.
#include <stdint.h>

#include "gfx13/gfx13.h"

int main(int argc, char** argv) {
    unsigned frames = 0;
    if (argc > 1)
        for (const char* p = argv[1]; *p >= '0' && *p <= '9'; ++p) frames = frames * 10 + unsigned(*p - '0');
    set_mode13();
    for (unsigned frame = 0; frame < frames; ++frame) {
        const uint16_t row = uint16_t(frame % 180);
        fill_rect(0, row, SCREEN_WIDTH - 1, uint16_t(row + 19), uint8_t(32 + frame % 64));
        wait_retrace();
        fill_rect(0, row, SCREEN_WIDTH - 1, uint16_t(row + 19), 0);
    }
    return 0;
}
