#include "gfx13/access/frame_int.h"
#include "gfx13/access/store_calls_not_inlined.h"
#include "platform/memory.h"

// The colour arrives widened (a byte, zero-extended by store_cut_pixel), so
// that it goes on to far_pokeb as it came: widened again here, it would count
// as changed, and every caller would load it anew for each pixel.
GFX13_CALLED_PER_STORE void frame::split_address::put_cut_pixel(uint16_t x, uint16_t y, uint32_t colour) {
    if (colour > 0xFF) __builtin_unreachable();
    far_pokeb(VIDEO_SEGMENT, pixel_offset_in<uint16_t>(x, y), uint8_t(colour));
}

extern "C" {

GFX13_CALLED_PER_STORE void far_pokeb(uint16_t segment, uint16_t offset, uint8_t value) {
    platform::real_store<uint8_t>(segment, offset, value);
}

GFX13_CALLED_PER_STORE void far_pokew(uint16_t segment, uint16_t offset, uint16_t value) {
    platform::real_store<uint16_t>(segment, offset, value);
}

GFX13_CALLED_PER_STORE uint8_t far_peekb(uint16_t segment, uint16_t offset) { return platform::real_load<uint8_t>(segment, offset); }

GFX13_CALLED_PER_STORE uint16_t far_peekw(uint16_t segment, uint16_t offset) { return platform::real_load<uint16_t>(segment, offset); }
}
