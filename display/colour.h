// Colours as a monitor shows them. The VGA DAC drives each gun from a 6-bit
// value; full scale 63 is full brightness, so a screen colour spreads 0..63
// evenly over 0..255 by repeating the top bits in the low ones.
#pragma once
#include <cstdint>

#include "emu/chips/vga_dac.h"

namespace display {

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr uint8_t screen_level(uint8_t dac_component) {
    const uint8_t v = dac_component & 0x3F;
    return uint8_t((v << 2) | (v >> 4));
}

constexpr Rgb screen_colour(emu::DacColour c) {
    return {screen_level(c.red), screen_level(c.green), screen_level(c.blue)};
}

constexpr uint32_t xrgb(Rgb c) { return uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue; }

}  // namespace display
