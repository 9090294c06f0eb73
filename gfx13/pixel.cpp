// Single pixels. Coordinates outside the 320 x 200 frame reach no memory at
// all: in 16-bit arithmetic they would wrap onto other pixels or into the
// undisplayed tail of the window, so writes are skipped and reads give 0.
#include "gfx13/access/store_calls_not_inlined.h"
#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"

extern "C" {

GFX13_CALLED_PER_STORE void put_pixel_ns(uint16_t x, uint16_t y, uint8_t colour) {
    if (frame::in_frame(x, y)) frame::poke_pixel(x, y, colour);
}

uint8_t get_pixel_ns(uint16_t x, uint16_t y) { return frame::in_frame(x, y) ? frame::peek_pixel(x, y) : 0; }

void put_pixel(uint16_t x, uint16_t y, uint8_t colour) {
    frame::establish();
    put_pixel_ns(x, y, colour);
}

uint8_t get_pixel(uint16_t x, uint16_t y) {
    frame::establish();
    return get_pixel_ns(x, y);
}
}
