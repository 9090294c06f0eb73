// Protected mode: the frame is reached through FS holding linear_selector, at
// linear address A0000h + offset. Batch routines load FS once and then store in
// place.
#pragma once
#include <cstdint>

#include "gfx13/gfx13.h"
#include "platform/pc_constants.h"
#include "platform/memory.h"

namespace frame {

using offset_t = uint32_t;  // frame offsets and clear stores
using unit_t = uint32_t;    // the clear's store unit
using native_t = int32_t;   // signed working values of lines and circles

constexpr uint32_t kLinearBase = VIDEO_LINEAR_BASE;

inline unit_t fill_value(uint8_t colour) { return colour * 0x01010101u; }

inline void establish() { platform::load_fs(linear_selector); }

inline void store_unit(offset_t offset, unit_t value) { platform::fs_store<uint32_t>(kLinearBase + offset, value); }

}  // namespace frame
