// The frame offset of a pixel, one formula in two widths: 16 bits wrap as the
// real-mode machine does, 32 bits do not. The target's own offset is the
// width its access names.
#include <gtest/gtest.h>

#include "gfx13/access/frame_access.h"

namespace {

struct OffsetCase {
    uint16_t x, y;
    uint32_t in_32_bits;
    uint16_t in_16_bits;
};

const OffsetCase kOffsets[] = {
    {0, 0, 0, 0},
    {319, 0, 319, 319},
    {0, 1, 320, 320},
    {161, 100, 32161, 32161},
    {319, 199, 63999, 63999},
    {0, 205, 65600, 64},          // past the frame: 205 rows overflow 16 bits
    {65535, 0, 65535, 65535},     // x = -1 as a 16-bit sum
    {65535, 1, 65855, 319},       // one row down, wrapped
    {0, 65535, 20971200, 65216},  // y = -1: 65535 * 320 mod 65536 = 65216
};

TEST(PixelOffset, OneFormulaInEitherWidth) {
    for (const OffsetCase& c : kOffsets) {
        EXPECT_EQ(frame::pixel_offset_in<uint32_t>(c.x, c.y), c.in_32_bits) << c.x << "," << c.y;
        EXPECT_EQ(frame::pixel_offset_in<uint16_t>(c.x, c.y), c.in_16_bits) << c.x << "," << c.y;
    }
}

TEST(PixelOffset, TheTargetFormsItInItsOwnWidth) {
    for (const OffsetCase& c : kOffsets) {
        const uint32_t expected = GFX13_PROTECTED_MODE ? c.in_32_bits : c.in_16_bits;
        EXPECT_EQ(uint32_t(frame::pixel_offset(c.x, c.y)), expected) << c.x << "," << c.y;
    }
}

}  // namespace
