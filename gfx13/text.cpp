// Text in mode 13h, in the video BIOS's own 8 x 8 font.
#include "gfx13/access/frame_access.h"
#include "gfx13/bios_font.h"
#include "gfx13/gfx13.h"

namespace {

constexpr unsigned kGlyph = gfx13::kGlyphSize;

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
    const gfx13::bios_font font = gfx13::current_bios_font();
    for (uint16_t left = x; *text != '\0'; ++text, left = uint16_t(left + kGlyph)) {
        if (!reaches_frame(left, SCREEN_WIDTH)) continue;
        uint8_t rows[kGlyph];
        gfx13::read_glyph(font, uint8_t(*text), rows);
        frame::with_batch([&](const auto& batch) {
            for (unsigned row = 0; row < kGlyph; ++row)
                for (unsigned column = 0; column < kGlyph; ++column)
                    if (rows[row] & (0x80u >> column))
                        frame::store_pixel(batch, uint16_t(left + column), uint16_t(y + row), colour);
        });
    }
}
}
