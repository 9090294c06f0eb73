// The far address holds the segment in its upper and the offset in its lower half.
#include "gfx13/access/frame_real_mode.h"
#include "gfx13/access/store_calls_not_inlined.h"
#include "platform/memory.h"

namespace {
// The shift leaves only the upper half, so A0000140h gives segment A000h.
inline uint16_t segment_of(uint32_t address) { return uint16_t(address >> 16); }
// The cast drops the segment: A0000140h gives offset 0140h, which is 320, the first pixel of row
// 1.
inline uint16_t offset_of(uint32_t address) { return uint16_t(address); }
}  // namespace

// The colour arrives widened (a byte, zero-extended by store_cut_pixel), so
// that it goes on to far_pokeb as it came: widened again here, it would count
// as changed, and every caller would load it anew for each pixel.
GFX13_CALLED_PER_STORE void frame::far_address::put_cut_pixel(uint16_t x, uint32_t colour, uint16_t y) {
    if (colour > 0xFF) __builtin_unreachable();
    far_pokeb(platform::formed_address(kFrame + pixel_offset_in<uint32_t>(x, y)), uint8_t(colour));
}

extern "C" {

// Callers may form the address by adding a frame offset to the segment half, as long as the sum
// does not carry into it: pixel (319, 199) lies at 63999, so A000F9FFh still splits into A000h and
// F9FFh.
GFX13_CALLED_PER_STORE void far_pokeb(uint32_t address, uint8_t value) {
    platform::real_store<uint8_t>(segment_of(address), offset_of(address), value);
}

GFX13_CALLED_PER_STORE void far_pokew(uint32_t address, uint16_t value) {
    platform::real_store<uint16_t>(segment_of(address), offset_of(address), value);
}

GFX13_CALLED_PER_STORE void far_pokel(uint32_t address, uint32_t value) {
    platform::real_store<uint32_t>(segment_of(address), offset_of(address), value);
}

GFX13_CALLED_PER_STORE uint8_t far_peekb(uint32_t address) { return platform::real_load<uint8_t>(segment_of(address), offset_of(address)); }

GFX13_CALLED_PER_STORE uint16_t far_peekw(uint32_t address) {
    return platform::real_load<uint16_t>(segment_of(address), offset_of(address));
}

GFX13_CALLED_PER_STORE uint32_t far_peekl(uint32_t address) {
    return platform::real_load<uint32_t>(segment_of(address), offset_of(address));
}
}
