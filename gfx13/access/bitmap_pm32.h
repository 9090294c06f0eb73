// Protected mode: a bitmap's pixels are the program's own memory, stored in
// place; the frame's are reached through FS, in the batch of the frame access,
// so that the screen bitmap stores exactly as the frame calls do.
#pragma once
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "gfx13/access/frame_access.h"
#include "gfx13/bitmap.h"
#include "platform/memory.h"

namespace bitmap_access {

// Any size the heap holds.
inline bool fits(uint32_t bytes) { return bytes <= 0x7FFFFFFFu; }
inline bitmap_pixels_t allocate(uint32_t bytes) { return new (std::nothrow) uint8_t[bytes]; }
inline void release(bitmap_pixels_t pixels) { delete[] pixels; }
constexpr bitmap_pixels_t frame_pixels() { return nullptr; }
inline bool is_frame(bitmap_pixels_t pixels) { return pixels == nullptr; }

struct memory_surface {
    uint8_t* bytes;
    void store(uint32_t offset, uint8_t colour) const { bytes[offset] = colour; }
    uint8_t load(uint32_t offset) const { return bytes[offset]; }
    void fill(uint32_t offset, uint32_t count, uint8_t colour) const { std::memset(bytes + offset, colour, count); }
};

// The frame, FS established by the batch for the whole call.
template <class Batch>
struct frame_surface {
    Batch batch;
    void store(uint32_t offset, uint8_t colour) const { frame::store_in_frame<uint8_t>(batch, offset, colour); }
    uint8_t load(uint32_t offset) const { return platform::fs_load<uint8_t>(frame::kLinearBase + offset); }
    void fill(uint32_t offset, uint32_t count, uint8_t colour) const {
        platform::fs_fill(frame::kLinearBase + offset, colour, count);
    }
};

template <class Body>
inline void with_surface(bitmap_pixels_t pixels, Body&& body) {
    if (pixels != nullptr)
        body(memory_surface{pixels});
    else
        frame::with_batch([&](const auto& batch) { body(frame_surface<std::decay_t<decltype(batch)>>{batch}); });
}

inline void move_run(const memory_surface& to, uint32_t to_offset, const memory_surface& from, uint32_t from_offset,
                     uint32_t count) {
    std::memmove(to.bytes + to_offset, from.bytes + from_offset, count);
}
template <class Batch>
inline void move_run(const frame_surface<Batch>&, uint32_t to_offset, const memory_surface& from, uint32_t from_offset,
                     uint32_t count) {
    platform::fs_copy_bytes_in(frame::kLinearBase + to_offset, from.bytes + from_offset, count);
}
template <class Batch>
inline void move_run(const memory_surface& to, uint32_t to_offset, const frame_surface<Batch>&, uint32_t from_offset,
                     uint32_t count) {
    platform::fs_copy_bytes_out(to.bytes + to_offset, frame::kLinearBase + from_offset, count);
}
template <class To, class From>
inline void move_run(const frame_surface<To>&, uint32_t to_offset, const frame_surface<From>&, uint32_t from_offset,
                     uint32_t count) {
    platform::fs_move(frame::kLinearBase + to_offset, frame::kLinearBase + from_offset, count);
}

}  // namespace bitmap_access
