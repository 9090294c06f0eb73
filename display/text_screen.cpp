/*
 * Lays printed text out as rows of characters and draws their glyphs as palette indices.
 */
#include "display/text_screen.h"

#include "emu/bios/text_rows.h"

namespace display {

namespace {
constexpr uint8_t kForeground = 0x07, kBackground = 0x00;
}

std::vector<std::string> text_rows(const std::string& text) {
    std::vector<std::string> rows = emu::text_screen_after(text).rows;
    // Missing rows and short rows are filled out, so text_picture can index each cell without
    // checking.
    rows.resize(kTextRows);
    for (std::string& row : rows) row.resize(kTextColumns, ' ');
    return rows;
}

Picture text_picture(const std::string& text, const std::array<emu::DacColour, 256>& colours, const emu::Font* font) {
    Picture p;
    p.width = kTextColumns * 8;
    p.height = kTextRows * 16;
    p.indices.assign(size_t(p.width) * p.height, kBackground);
    p.colours = colours;
    if (!font) return p;
    const std::vector<std::string> rows = text_rows(text);
    for (unsigned r = 0; r < kTextRows; ++r)
        for (unsigned c = 0; c < kTextColumns; ++c) {
            // The cast keeps characters above 127 from turning negative.
            const unsigned glyph = font->glyph_for(uint8_t(rows[r][c]));
            // Row 1, column 2, dot x 3, y 4 lands at (16 + 4) * 640 + 16 + 3 = 12819.
            for (unsigned y = 0; y < 16; ++y)
                for (unsigned x = 0; x < 8; ++x)
                    if (font->pixel(glyph, x, y)) p.indices[size_t(r * 16 + y) * p.width + c * 8 + x] = kForeground;
        }
    return p;
}

}  // namespace display
