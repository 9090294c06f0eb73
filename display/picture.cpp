/*
 * Copies the visible state out of the machine into values that stay as they are while the program
 * runs on, and turns indexed pixels into RGB.
 */
#include "display/picture.h"

#include "emu/machine.h"
#include "pc/constants.h"

namespace display {

std::vector<Rgb> Picture::rgb() const {
    std::array<Rgb, 256> screen;
    // Converting the 256 colours first saves a conversion per pixel, 64000 of them in a 320 x 200
    // frame.
    for (unsigned i = 0; i < 256; ++i) screen[i] = screen_colour(colours[i]);
    std::vector<Rgb> out;
    out.reserve(indices.size());
    for (uint8_t i : indices) out.push_back(screen[i]);
    return out;
}

static std::array<emu::DacColour, 256> shown_colours(const emu::Machine& m) {
    std::array<emu::DacColour, 256> c;
    for (unsigned i = 0; i < 256; ++i) c[i] = m.dac.shown_colour(uint8_t(i));
    return c;
}

Picture mode13h_picture(const emu::Machine& m) {
    Picture p;
    p.width = emu::Machine::kDisplayWidth;
    p.height = emu::Machine::kDisplayHeight;
    const uint8_t* frame = m.memory.bytes() + VIDEO_LINEAR_BASE;
    p.indices.assign(frame, frame + p.width * p.height);
    p.colours = shown_colours(m);
    return p;
}

Scene take_scene(const emu::Machine& m) {
    Scene s;
    s.mode = m.video.mode();
    // Only the half that belongs to the current mode is filled; the other keeps its empty
    // defaults.
    if (s.mode == emu::VideoBios::kMode13h) {
        s.frame = mode13h_picture(m);
    } else {
        s.text = m.console.screen();
        s.text_colours = shown_colours(m);
    }
    s.cursor = {m.mouse.installed() && m.mouse.cursor_visible(), m.mouse.x(), m.mouse.y(), m.mouse.pointer_drawn()};
    return s;
}

}  // namespace display
