// The byte of pixel (x, y) in the frame's 320-byte rows, y * 320 + x formed
// as two shifts and an addition, in the arithmetic of Offset: 16 bits wrap as
// the real-mode machine does, 32 bits do not.
#pragma once
#include <cstdint>

namespace frame {

template <class Offset>
inline Offset pixel_offset_in(uint16_t x, uint16_t y) {
    return Offset((Offset(y) << 8) + (Offset(y) << 6) + x);
}

}  // namespace frame
