// The yardsticks of the target being built, chosen here once. On pm32 the
// library stores in place, so its yardsticks store in line; on the real-mode
// targets every store is a call (far_pokew for the clear; put_pixel_ns, which
// calls far_pokeb, for a pixel), so their floor is the same loop with the same
// out-of-line calls per store: one per word, two per pixel.
#pragma once
#include <cstdint>
#include <type_traits>

#include "gfx13/access/widened_byte_argument.h"
#include "gfx13/gfx13.h"
#include "plain_memory.h"

namespace yardstick {

// The signed working width of lines and circles.
using native_t = std::conditional_t<GFX13_PROTECTED_MODE, int32_t, int16_t>;

#if GFX13_PROTECTED_MODE
constexpr const char* kPixelName = "plain_in_line";

struct pixel {
    volatile uint8_t* frame;
    uint8_t colour;
    void operator()(uint16_t x, uint16_t y) const {
        if (plain::on_screen(x, y)) frame[plain::pixel_offset_32(x, y)] = colour;
    }
};
inline pixel pixel_store(uint8_t colour) { return {plain::frame(), colour}; }
#else
constexpr const char* kPixelName = "call_per_pixel";

struct pixel {
    uint8_t colour;
    void operator()(uint16_t x, uint16_t y) const { plain::store_pixel(x, y, colour); }
};
inline pixel pixel_store(uint8_t colour) { return {colour}; }

// One far_pokew- or far_pokeb-shaped call per store at A000h:offset, in the
// target's address form.
template <class T>
inline void call_store(uint16_t offset, T value) {
#if GFX13_SPLIT_FAR_ADDRESS
    if constexpr (sizeof(T) == 2)
        plain::store_word(VIDEO_SEGMENT, offset, value);
    else
        plain::store_byte(VIDEO_SEGMENT, offset, value);
#else
    const uint32_t address = (uint32_t(VIDEO_SEGMENT) << 16) + offset;
    if constexpr (sizeof(T) == 2)
        plain::store_word(address, value);
    else
        plain::store_byte(address, value);
#endif
}
inline void call_store_word(uint16_t offset, uint16_t value) { call_store<uint16_t>(offset, value); }

// A pixel's colour as put_pixel_ns hands its own on to far_pokeb: on the
// integer-only target, whose far_pokeb takes it in the same register, as its
// caller passed it (gfx13/access/widened_byte_argument.h).
inline uint8_t colour_passed_on(uint8_t colour) {
#if GFX13_SPLIT_FAR_ADDRESS
    return frame::byte_as_passed(colour);
#else
    return colour;
#endif
}
#endif

}  // namespace yardstick
