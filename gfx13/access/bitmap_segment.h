// Real mode: a bitmap's pixels are one segment from offset 0, a block of DOS
// memory of their own (the program's one 64 KB segment has no room for them)
// or the frame's A000h; every access carries its segment.
#pragma once
#include <cstdint>

#include "gfx13/bitmap.h"
#include "pc/constants.h"
#include "platform/memory.h"
#include "platform/target.h"

namespace bitmap_access {

// One segment: a row table across blocks would cost every pixel a look-up.
inline bool fits(uint32_t bytes) { return bytes <= BITMAP_LARGEST_REAL_MODE; }

// A block of DOS memory (int 21h, 48h); 0 when DOS has none that large free.
inline bitmap_pixels_t allocate(uint32_t bytes) {
    platform::interrupt_registers r;
    r.ax = DOS_ALLOCATE_MEMORY << 8;
    r.bx = uint16_t((bytes + PARAGRAPH_BYTES - 1) / PARAGRAPH_BYTES);
    platform::interrupt_call(INT_DOS, r);
    return r.carry ? 0 : r.ax;
}
inline void release(bitmap_pixels_t segment) {
    platform::interrupt_registers r;
    r.ax = DOS_FREE_MEMORY << 8;
    r.es = segment;
    platform::interrupt_call(INT_DOS, r);
}
constexpr bitmap_pixels_t frame_pixels() { return VIDEO_SEGMENT; }
inline bool is_frame(bitmap_pixels_t segment) { return segment == VIDEO_SEGMENT; }

struct segment_surface {
    uint16_t segment;
    void store(uint32_t offset, uint8_t colour) const { platform::real_store<uint8_t>(segment, uint16_t(offset), colour); }
    uint8_t load(uint32_t offset) const { return platform::real_load<uint8_t>(segment, uint16_t(offset)); }
    void fill(uint32_t offset, uint32_t count, uint8_t colour) const {
        platform::real_fill(segment, uint16_t(offset), colour, count);
    }
};

template <class Body>
inline void with_surface(bitmap_pixels_t segment, Body&& body) {
    body(segment_surface{segment});
}

inline void move_run(const segment_surface& to, uint32_t to_offset, const segment_surface& from, uint32_t from_offset,
                     uint32_t count) {
    platform::real_move(to.segment, uint16_t(to_offset), from.segment, uint16_t(from_offset), count);
}

}  // namespace bitmap_access
