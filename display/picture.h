// What the monitor shows, taken out of the machine: an indexed picture and the
// colour each index shows (the DAC register the index picks through the pixel
// mask). The same form serves the window, the screenshot and the text screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/colour.h"
#include "emu/chips/vga_dac.h"

namespace emu {
class Machine;
}

namespace display {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> indices;               // row by row
    std::array<emu::DacColour, 256> colours{};  // index i shows colours[i]

    std::vector<Rgb> rgb() const;
    bool operator==(const Picture&) const = default;
};

// The mouse driver's cursor as the program left it.
struct DriverCursor {
    bool visible = false;
    uint16_t x = 0, y = 0;  // the driver's range: x 0..639, y 0..199
    // The driver has drawn it into video memory (mode 13h): the frame shows
    // it already, and the window draws no arrow of its own.
    bool in_frame = false;
    bool operator==(const DriverCursor&) const = default;
};

// Everything the window needs of one moment of the machine. Taken on the
// program's thread; the window renders it on its own.
struct Scene {
    uint8_t mode = 0;
    Picture frame;     // mode 13h: the 320 x 200 frame; otherwise empty
    std::string text;  // text mode: what the console holds
    std::array<emu::DacColour, 256> text_colours{};
    DriverCursor cursor;
    bool operator==(const Scene&) const = default;
};

// The mode 13h frame through the pixel mask and the DAC, whatever the mode.
Picture mode13h_picture(const emu::Machine& m);
Scene take_scene(const emu::Machine& m);

}  // namespace display
