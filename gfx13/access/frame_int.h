// Integer-only target: segment and offset travel as two arguments of the
// access operations.
#pragma once
#include <cstdint>

#include "gfx13/access/widened_byte_argument.h"
#include "gfx13/access/pixel_offset.h"
#include "gfx13/gfx13.h"
#include "platform/memory.h"
#include "pc/constants.h"

namespace frame {

struct split_address {
    static void store_frame_word(uint16_t offset, uint16_t value) { far_pokew(VIDEO_SEGMENT, offset, value); }
    static uint8_t load_frame_byte(uint16_t offset) { return far_peekb(VIDEO_SEGMENT, offset); }
    // Only put_pixel_ns, out of line, stores a pixel, with the colour its
    // caller passed: far_pokeb takes it in the same register, as it came.
    static void store_pixel_byte(uint16_t x, uint16_t y, uint8_t colour) {
        far_pokeb(VIDEO_SEGMENT, pixel_offset_in<uint16_t>(x, y), byte_as_passed(colour));
    }
    // A pixel the drawing routine has already cut to the frame: the same
    // write without the check, its arguments in the registers in which
    // put_pixel_ns takes them.
    static void put_cut_pixel(uint16_t x, uint16_t y, uint32_t colour);
    static void store_cut_pixel(uint16_t x, uint16_t y, uint8_t colour) { put_cut_pixel(x, y, colour); }
    static uint8_t load_byte(uint16_t segment, uint16_t offset) { return far_peekb(segment, offset); }
    static uint16_t load_word(uint16_t segment, uint16_t offset) { return far_peekw(segment, offset); }
};
using address_form = split_address;

}  // namespace frame

#include "gfx13/access/frame_segmented.h"
