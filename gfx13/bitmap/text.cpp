// Text on a bitmap in the video BIOS's 8 x 8 font, cut to the clip rectangle.
#include "gfx13/access/frame_access.h"
#include "gfx13/bios_font.h"
#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"

namespace {

constexpr int64_t kGlyph = gfx13::kGlyphSize;

// Opaque: every pixel of the glyph's cell, the glyph's in `colour` and the
// rest in `background`. Each glyph is read before it is drawn: on pm32 the
// screen bitmap's batch keeps FS to itself. A glyph wholly outside the clip
// rectangle is not read.
template <bool Opaque>
void draw_text_cells(bitmap* b, int x, int y, const char* text, uint8_t colour, uint8_t background) {
    if (b == nullptr || text == nullptr || !frame::real_memory_reachable()) return;
    const bitmaps::area clip = bitmaps::clip_of(*b);
    if (y + kGlyph - 1 < clip.top || y > clip.bottom) return;
    const gfx13::bios_font font = gfx13::current_bios_font();
    for (int64_t left = x; *text != '\0'; ++text, left += kGlyph) {
        if (left + kGlyph - 1 < clip.left || left > clip.right) continue;
        uint8_t rows[kGlyph];
        gfx13::read_glyph(font, uint8_t(*text), rows);
        bitmaps::with_pixels(b, [&](const auto& s) {
            for (int64_t row = 0; row < kGlyph; ++row)
                for (int64_t column = 0; column < kGlyph; ++column) {
                    const bool set = rows[row] & (0x80u >> column);
                    if (set || Opaque) bitmaps::plot(s, *b, clip, left + column, y + row, set ? colour : background);
                }
        });
    }
}

}  // namespace

extern "C" {

void bitmap_draw_text(bitmap* b, int x, int y, const char* text, uint8_t colour) {
    draw_text_cells<false>(b, x, y, text, colour, 0);
}

void bitmap_draw_text_on(bitmap* b, int x, int y, const char* text, uint8_t colour, uint8_t background) {
    draw_text_cells<true>(b, x, y, text, colour, background);
}
}
