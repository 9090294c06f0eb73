// Real-mode frame access, for both address forms of the real-mode targets:
// every access carries its own segment, and nothing is established. The
// header of an address form (gfx13/access/frame_int.h, frame_real_mode.h) defines
// frame::address_form, the few operations in which the forms differ, and then
// includes this one.
#pragma once
#include <cstdint>

#include "gfx13/access/pixel_offset.h"
#include "gfx13/gfx13.h"
#include "platform/memory.h"
#include "platform/real_memory.h"
#include "pc/constants.h"

namespace frame {

using offset_t = uint16_t;
using unit_t = uint16_t;
using native_t = int16_t;

// Every pixel of a drawing routine is a call: of put_pixel_ns, or of its write
// past the check where the routine has cut the pixel to the frame itself.
inline constexpr bool pixels_through_calls = true;

inline unit_t fill_value(uint8_t colour) { return uint16_t(colour * 0x0101u); }

// Nothing carries over from one access to the next.
struct batch {};

inline void establish() {}

template <class Body>
inline void with_batch(Body&& body) {
    body(batch{});
}

inline void store_unit(const batch&, offset_t offset, unit_t value) { address_form::store_frame_word(offset, value); }

// Pixels: the offset is formed in 16-bit arithmetic, as the machine does it.
inline offset_t pixel_offset(uint16_t x, uint16_t y) { return pixel_offset_in<offset_t>(x, y); }

inline bool in_frame(uint16_t x, uint16_t y) { return x < SCREEN_WIDTH && y < SCREEN_HEIGHT; }

// The byte of a pixel; the caller keeps (x, y) inside the frame.
inline void poke_pixel(uint16_t x, uint16_t y, uint8_t colour) { address_form::store_pixel_byte(x, y, colour); }
inline uint8_t peek_pixel(uint16_t x, uint16_t y) { return address_form::load_frame_byte(pixel_offset(x, y)); }

// Real-mode memory at segment:offset, reached where the platform reaches it
// (platform/real_memory.h), read through the far access operations.
using platform::real_memory_reachable;
inline uint8_t real_peekb(uint16_t segment, uint16_t offset) { return address_form::load_byte(segment, offset); }
inline uint16_t real_peekw(uint16_t segment, uint16_t offset) { return address_form::load_word(segment, offset); }

// The drawing routines' pixel write: one put_pixel_ns call per pixel, which
// skips what lies outside the frame.
inline void store_pixel(const batch&, uint16_t x, uint16_t y, uint8_t colour) { put_pixel_ns(x, y, colour); }

// A pixel already cut to the frame is one call of put_pixel_ns's write
// without its check, which then calls far_pokeb as put_pixel_ns does: the
// bounds are tested once for the run, not again at every pixel of it.
inline void store_cut_pixel(const batch&, uint16_t x, uint16_t y, uint8_t colour) {
    address_form::store_cut_pixel(x, y, colour);
}

// A pixel walked a step at a time (lines, circles): its coordinates, each
// moved in 16-bit arithmetic as the machine's, for the put_pixel_ns call.
struct cursor {
    uint16_t x, y;
    bool operator==(const cursor& other) const { return x == other.x && y == other.y; }
};
struct cursor_step {
    native_t across, down;
};
inline cursor cursor_at(uint16_t x, uint16_t y) { return {x, y}; }
inline cursor_step step_of(native_t across, native_t down) { return {across, down}; }
inline void move(cursor& c, cursor_step step) {
    c.x = uint16_t(c.x + step.across);
    c.y = uint16_t(c.y + step.down);
}
inline void store_cut_pixel(const batch& b, const cursor& c, uint8_t colour) { store_cut_pixel(b, c.x, c.y, colour); }

// The back buffer: a far word copy from the buffer's segment.
inline void copy_in(back_buffer_t buffer) { platform::real_copy_words(VIDEO_SEGMENT, buffer, FRAME_BYTES / 2); }

}  // namespace frame
