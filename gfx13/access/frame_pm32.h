// Protected mode: the frame is reached through FS holding linear_selector, at
// linear address A0000h + offset. Batch routines load FS once and then store in
// place.
#pragma once
#include <cstdint>

#include "gfx13/access/pixel_offset.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/memory.h"
#include "platform/real_memory.h"
#include "platform/target.h"

namespace frame {

using offset_t = uint32_t;  // frame offsets and clear stores
using unit_t = uint32_t;    // the clear's store unit
using native_t = int32_t;   // signed working values of lines and circles

// The drawing routines store their pixels in place.
inline constexpr bool pixels_through_calls = false;

constexpr uint32_t kLinearBase = VIDEO_LINEAR_BASE;

inline unit_t fill_value(uint8_t colour) { return colour * 0x01010101u; }

// Establishing video access: FS holds linear_selector.
inline void establish() { platform::load_fs(linear_selector); }

// A batch routine establishes access once and checks the frame once, as one
// span of FS; `body` then runs with a batch that stores plainly (the whole
// frame is plainly reachable) or with one that checks every store, so that it
// faults or is logged at exactly the store it always was. The loop of neither
// tests anything per store.
struct plain_batch {
    platform::fs_span frame;  // from frame offset 0, all plain
};
struct checked_batch {};

template <class Body>
inline void with_batch(Body&& body) {
    establish();
    const platform::fs_span frame = platform::fs_check_span(kLinearBase, kLinearBase + FRAME_BYTES);
    if (frame.all_plain())
        body(plain_batch{frame});
    else
        body(checked_batch{});
}

// A store at a frame offset; the unit lies wholly inside the frame.
template <class T>
inline void store_in_frame(const plain_batch& b, offset_t offset, T value) {
    platform::fs_store_plain<T>(b.frame, offset, value);
}
template <class T>
inline void store_in_frame(const checked_batch&, offset_t offset, T value) {
    platform::fs_store_checked(kLinearBase + offset, sizeof(T), value);
}

template <class Batch>
inline void store_unit(const Batch& b, offset_t offset, unit_t value) {
    store_in_frame<unit_t>(b, offset, value);
}

// Pixels: the offset is formed in 32 bits from the zero-extended coordinates.
inline offset_t pixel_offset(uint16_t x, uint16_t y) { return pixel_offset_in<offset_t>(x, y); }

inline bool in_frame(uint16_t x, uint16_t y) { return x < SCREEN_WIDTH && y < SCREEN_HEIGHT; }

// The byte of a pixel through whatever FS holds; the caller keeps (x, y) inside the frame.
inline void poke_pixel(uint16_t x, uint16_t y, uint8_t colour) {
    platform::fs_store<uint8_t>(kLinearBase + pixel_offset(x, y), colour);
}
inline uint8_t peek_pixel(uint16_t x, uint16_t y) {
    return platform::fs_load<uint8_t>(kLinearBase + pixel_offset(x, y));
}

// Real-mode memory at segment:offset, reached where the platform reaches it
// (platform/real_memory.h), read through the far access operations.
using platform::real_linear;
using platform::real_memory_reachable;
inline uint8_t real_peekb(uint16_t segment, uint16_t offset) { return far_peekb(real_linear(segment, offset)); }
inline uint16_t real_peekw(uint16_t segment, uint16_t offset) { return far_peekw(real_linear(segment, offset)); }

// The drawing routines' pixel write: what put_pixel_ns does (skip what lies
// outside the frame, store the rest), made in place so that a batch pays no
// call per pixel.
template <class Batch>
inline void store_pixel(const Batch& b, uint16_t x, uint16_t y, uint8_t colour) {
    if (in_frame(x, y)) store_in_frame<uint8_t>(b, pixel_offset(x, y), colour);
}

// The same write of a pixel that the routine has already cut to the frame
// (a run cut at its edge, a line between two points inside it): nothing is
// left to check.
template <class Batch>
inline void store_cut_pixel(const Batch& b, uint16_t x, uint16_t y, uint8_t colour) {
    store_in_frame<uint8_t>(b, pixel_offset(x, y), colour);
}

// A pixel walked a step at a time (lines, circles): its frame offset, moved
// with it, so that no step forms y * 320 again. The walk keeps it inside the
// frame wherever it stores through it.
struct cursor {
    offset_t offset;
    bool operator==(const cursor& other) const { return offset == other.offset; }
};
struct cursor_step {
    offset_t offset;
};
inline cursor cursor_at(uint16_t x, uint16_t y) { return {pixel_offset(x, y)}; }
inline cursor_step step_of(native_t across, native_t down) { return {offset_t(across + down * SCREEN_WIDTH)}; }
inline void move(cursor& c, cursor_step step) { c.offset += step.offset; }
template <class Batch>
inline void store_cut_pixel(const Batch& b, const cursor& c, uint8_t colour) {
    store_in_frame<uint8_t>(b, c.offset, colour);
}

// The back buffer: establishing access once, then 32-bit stores through FS.
inline void copy_in(back_buffer_t buffer) {
    establish();
    platform::fs_copy_in(kLinearBase, buffer, FRAME_BYTES);
}

}  // namespace frame
