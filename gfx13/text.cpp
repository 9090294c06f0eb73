// Text in mode 13h, in the video BIOS's own 8 x 8 font.
#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

constexpr unsigned kGlyph = 8;  // columns and rows; one byte a row, bit 7 the left column

struct far_address {
    uint16_t segment, offset;
};

// Where the BIOS keeps half of its 8 x 8 font (characters 00h-7Fh or 80h-FFh).
far_address font_half(uint8_t which) {
    platform::interrupt_registers r;
    r.ax = VIDEO_FONT_INFORMATION;
    r.bx = uint16_t(which << 8);
    platform::interrupt_call(INT_VIDEO_BIOS, r);
    return {r.es, r.bp};
}

// Whether any of the glyph's 8 columns (or rows) from `start`, in 16-bit
// arithmetic, lies below `size`.
bool reaches_frame(uint16_t start, unsigned size) { return start < size || start > 0xFFFF - (kGlyph - 1); }

}  // namespace

extern "C" {

// The font is asked for on every call, so a program that installs its own
// sees it. Positions are 16-bit sums, as on the 16-bit targets: a glyph at
// x = 65532 (that is, -4) shows its right half at the left edge, and the same
// holds for rows at the top. A glyph's pixels outside the frame are skipped,
// and a glyph wholly outside is not read. Each glyph is read before it is
// drawn: on pm32 a batch keeps FS to itself.
void draw_text(uint16_t x, uint16_t y, const char* text, uint8_t colour) {
    if (!frame::real_memory_reachable() || !reaches_frame(y, SCREEN_HEIGHT)) return;
    const far_address low = font_half(VIDEO_FONT_8X8_LOW), high = font_half(VIDEO_FONT_8X8_HIGH);
    for (uint16_t left = x; *text != '\0'; ++text, left = uint16_t(left + kGlyph)) {
        if (!reaches_frame(left, SCREEN_WIDTH)) continue;
        const uint8_t code = uint8_t(*text);
        const far_address half = code < 0x80 ? low : high;
        const uint16_t at = uint16_t(half.offset + (code & 0x7F) * kGlyph);
        uint8_t rows[kGlyph];
        for (unsigned row = 0; row < kGlyph; ++row) rows[row] = frame::real_peekb(half.segment, uint16_t(at + row));
        frame::with_batch([&](const auto& batch) {
            for (unsigned row = 0; row < kGlyph; ++row)
                for (unsigned column = 0; column < kGlyph; ++column)
                    if (rows[row] & (0x80u >> column))
                        frame::store_pixel(batch, uint16_t(left + column), uint16_t(y + row), colour);
        });
    }
}
}
