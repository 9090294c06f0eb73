// Integer-only target: segment and offset travel as two arguments. Nothing to
// establish.
#pragma once
#include <cstdint>

#include "gfx13/gfx13.h"
#include "platform/pc_constants.h"

namespace frame {

using offset_t = uint16_t;
using unit_t = uint16_t;
using native_t = int16_t;

inline unit_t fill_value(uint8_t colour) { return uint16_t(colour * 0x0101u); }

inline void establish() {}

inline void store_unit(offset_t offset, unit_t value) { far_pokew(VIDEO_SEGMENT, offset, value); }

}  // namespace frame
