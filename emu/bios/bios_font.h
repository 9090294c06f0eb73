// The 8 x 8 font of the emulated video BIOS: 256 characters in the PC's own
// character set (code page 437), 8 bytes each, top row first, bit 7 the left
// column, as a VGA BIOS keeps it in its ROM. The glyphs come from an 8 x 8
// console font of the system (console-setup's Lat15-VGA8 or Uni2-VGA8), read
// once at run time; a character the font lacks is blank.
#pragma once
#include <array>
#include <cstdint>

namespace emu {

constexpr unsigned kFontHeight = 8;
using BiosFont = std::array<uint8_t, 256 * kFontHeight>;

// Read on first use. Without any such font every glyph is blank, and one line
// on standard error says why.
const BiosFont& bios_font_8x8();

}  // namespace emu
