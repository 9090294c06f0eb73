// Large and small model: the access operations take a far address,
// segment:offset in one 32-bit value.
#pragma once
#include <cstdint>

#include "gfx13/access/pixel_offset.h"
#include "gfx13/gfx13.h"
#include "platform/memory.h"
#include "pc/constants.h"

namespace frame {

struct far_address {
    static uint32_t of(uint16_t segment, uint16_t offset) { return uint32_t(segment) << 16 | offset; }
    static constexpr uint32_t kFrame = uint32_t(VIDEO_SEGMENT) << 16;

    static void store_frame_word(uint16_t offset, uint16_t value) { far_pokew(kFrame + offset, value); }
    static uint8_t load_frame_byte(uint16_t offset) { return far_peekb(kFrame + offset); }
    // Inside the frame the offset is below 64000 and nothing wraps, so it is
    // formed in 32 bits and joins the segment in the same addition: cut to 16
    // bits first, it costs the real-mode build of put_pixel_ns a register
    // that it saves and restores without ever using. Guarded by the library's
    // instructions per pixel in drawing_large and drawing_small
    // (bench/dos/count_bounds.cmake): every pixel there is a put_pixel_ns.
    static void store_pixel_byte(uint16_t x, uint16_t y, uint8_t colour) {
        far_pokeb(platform::formed_address(kFrame + pixel_offset_in<uint32_t>(x, y)), colour);
    }
    // A pixel the drawing routine has already cut to the frame: the same
    // write without the check. The colour comes second, in the register in
    // which far_pokeb takes it, so that it is handed on untouched and the
    // caller keeps it there across the calls.
    static void put_cut_pixel(uint16_t x, uint32_t colour, uint16_t y);
    static void store_cut_pixel(uint16_t x, uint16_t y, uint8_t colour) { put_cut_pixel(x, colour, y); }
    static uint8_t load_byte(uint16_t segment, uint16_t offset) { return far_peekb(of(segment, offset)); }
    static uint16_t load_word(uint16_t segment, uint16_t offset) { return far_peekw(of(segment, offset)); }
};
using address_form = far_address;

}  // namespace frame

#include "gfx13/access/frame_segmented.h"
