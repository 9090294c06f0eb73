/*
 * Streams the screen row by row, then the palette in quarters, into one dump file through small
 * stack buffers.
 */
#include "frame_dump.h"

#include <stdint.h>

#include "dump_file.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

bool dump_frame_and_dac(const char* name) {
    if (!dump_open(name)) return false;
    uint8_t row[SCREEN_WIDTH];
    for (uint16_t y = 0; y < SCREEN_HEIGHT; ++y) {
        for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) row[x] = get_pixel(x, y);
        dump_write(row, sizeof row);
    }
    uint8_t dac[3 * 64];
    // Set only once, since the DAC moves to the next register by itself after three reads: 4 parts
    // of 64 triples run through registers 0 to 255.
    platform::port_out(PORT_DAC_READ_INDEX, 0);
    for (unsigned part = 0; part < 4; ++part) {
        for (unsigned i = 0; i < sizeof dac; ++i) dac[i] = platform::port_in(PORT_DAC_DATA);
        dump_write(dac, sizeof dac);
    }
    return dump_close();
}
