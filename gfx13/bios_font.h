// The video BIOS's 8 x 8 font (int 10h AX = 1130h), as the text calls read
// it: asked for on every call, so that a program that installs its own font
// sees it.
#pragma once
#include <cstdint>

namespace gfx13 {

constexpr unsigned kGlyphSize = 8;  // columns and rows; one byte a row, bit 7 the left column

struct bios_font {
    struct far_address {
        uint16_t segment, offset;
    } low, high;  // characters 00h-7Fh and 80h-FFh
};

// Where the BIOS keeps the font now.
bios_font current_bios_font();

// The 8 rows of a character's glyph.
void read_glyph(const bios_font& font, uint8_t code, uint8_t rows[kGlyphSize]);

}  // namespace gfx13
