// What a drawing call did to the machine, read back from its store log: the
// pixels it wrote, in order; every store that was not such a pixel; and how
// often it loaded the frame-access segment.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "emu/machine.h"
#include "exact_shapes.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "target_address.h"

inline bool in_frame(const Pixel& p) { return p.x >= 0 && p.x < SCREEN_WIDTH && p.y >= 0 && p.y < SCREEN_HEIGHT; }

inline std::vector<Pixel> in_frame_only(const std::vector<Pixel>& pixels) {
    std::vector<Pixel> kept;
    for (const Pixel& p : pixels)
        if (in_frame(p)) kept.push_back(p);
    return kept;
}

struct Drawing {
    std::vector<Pixel> pixels;       // one-byte stores of the colour on frame bytes, in order
    std::vector<emu::Store> strays;  // every other store: outside the frame, wider, or another value
    size_t segment_loads = 0;
};

// Runs `draw` with the machine's stores traced.
template <class Draw>
Drawing record(uint8_t colour, Draw draw) {
    emu::Machine& m = emu::machine();
    m.trace.clear();
    m.set_tracing(true);
    draw();
    m.set_tracing(false);
    Drawing d;
    for (const emu::Store& s : m.trace.stores()) {
        const uint32_t offset = s.linear - uint32_t(VIDEO_LINEAR_BASE);
        if (s.linear >= VIDEO_LINEAR_BASE && offset < FRAME_BYTES && s.width == 1 && s.value == colour)
            d.pixels.push_back({int(offset % SCREEN_WIDTH), int(offset / SCREEN_WIDTH)});
        else
            d.strays.push_back(s);
    }
    d.segment_loads = m.trace.segment_loads().size();
    return d;
}

// A drawing call reaches the frame as one batch: no store but its pixels, and
// on protected mode exactly one load of the frame-access segment.
inline void expect_one_batch(const Drawing& d) {
    EXPECT_TRUE(d.strays.empty()) << d.strays.size() << " stores that are not pixels of the frame, the first at linear "
                                  << std::hex << (d.strays.empty() ? 0 : d.strays.front().linear);
    EXPECT_EQ(d.segment_loads, target::protected_mode ? 1u : 0u);
}
