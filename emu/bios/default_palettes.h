// The colours the video BIOS loads into the DAC when it sets a mode, as a VGA
// BIOS does: a program that never touches the palette still sees colours.
#pragma once
#include <array>

#include "emu/chips/vga_dac.h"

namespace emu {

// Mode 13h: the 16 CGA colours, a 16-step grey ramp, 216 colours in three
// intensities x three saturations x 24 hues (blue, magenta, red, yellow,
// green, cyan and back), then 8 blacks.
extern const std::array<DacColour, 256> kDefaultMode13hPalette;

// Text mode 3: the 64 colours of the EGA (bits 0-2 blue, green, red at two
// thirds, bits 3-5 the same at one third), in registers 0 to 63. The BIOS
// leaves registers 64 to 255 alone in this mode.
extern const std::array<DacColour, 64> kDefaultTextPalette;

}  // namespace emu
