// What a target's bitmap access provides to the bitmap routines:
// gfx13/access/bitmap_access.h checks the chosen access against Access, and
// each of its surfaces against Surface. Offsets are bytes from a bitmap's
// first pixel; every run lies inside the bitmap.
#pragma once
#include <cstdint>

#include "gfx13/bitmap.h"
#include "platform/contract_terms.h"

namespace bitmap_access {

using platform::argument;
using platform::same_type;

template <class S>
concept Surface = requires(const S& s, argument<uint32_t, S> offset, argument<uint32_t, S> count,
                           argument<uint8_t, S> colour) {
    { s.store(offset, colour) } -> same_type<void>;
    { s.load(offset) } -> same_type<uint8_t>;
    // `count` bytes of `colour` from `offset`.
    { s.fill(offset, count, colour) } -> same_type<void>;
    // A run between two surfaces of this kind, as memmove copies.
    { move_run(s, offset, s, offset, count) } -> same_type<void>;
};

template <class Checked>
concept Access = requires(argument<uint32_t, Checked> bytes, argument<bitmap_pixels_t, Checked> pixels,
                          argument<void (*)(const int&), Checked> body) {
    // Whether a bitmap of that many bytes can be had on this target at all.
    { fits(bytes) } -> same_type<bool>;
    // Its pixels, or null (0 on the real-mode targets) when there is no memory.
    { allocate(bytes) } -> same_type<bitmap_pixels_t>;
    { release(pixels) } -> same_type<void>;
    // The screen bitmap's pixels, a constant.
    { frame_pixels() } -> same_type<bitmap_pixels_t>;
    { is_frame(pixels) } -> same_type<bool>;
};

}  // namespace bitmap_access
