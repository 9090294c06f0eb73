/*
 * Asks the video BIOS for the addresses of its font's two halves and reads single glyphs through
 * them from real-mode memory.
 */
#include "gfx13/bios_font.h"

#include "gfx13/access/frame_access.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace gfx13 {

namespace {

bios_font::far_address font_half(uint8_t which) {
    platform::interrupt_registers r;
    r.ax = VIDEO_FONT_INFORMATION;
    r.bx = uint16_t(which << 8);
    platform::interrupt_call(INT_VIDEO_BIOS, r);
    return {r.es, r.bp};
}

}  // namespace

bios_font current_bios_font() { return {font_half(VIDEO_FONT_8X8_LOW), font_half(VIDEO_FONT_8X8_HIGH)}; }

void read_glyph(const bios_font& font, uint8_t code, uint8_t rows[kGlyphSize]) {
    const bios_font::far_address half = code < 0x80 ? font.low : font.high;
    // The low seven bits index either half: code C1h is glyph 41h of the high one, 65 * 8 = 520
    // bytes past its offset.
    const uint16_t at = uint16_t(half.offset + (code & 0x7F) * kGlyphSize);
    for (unsigned row = 0; row < kGlyphSize; ++row) rows[row] = frame::real_peekb(half.segment, uint16_t(at + row));
}

}  // namespace gfx13
