// Every drawing routine beside its yardstick: the same algorithm storing into
// plain memory, in line on pm32 and through one out-of-line call per pixel on
// the real-mode targets. Before any timing each yardstick is held against the
// library: the same pixel writes in the same order (from the store log of a
// traced call) and the same frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "comparison.h"
#include "emu/machine.h"
#include "gfx13/gfx13.h"
#include "plain_memory.h"
#include "reference_drawing.h"
#include "yardsticks.h"

namespace {

using native_t = yardstick::native_t;

// The arguments reach a yardstick as they reach the library, as values known
// only at run time: folded into constants, a line would be drawn by a loop
// specialised for its one case.
inline uint16_t at_run_time(uint16_t value) {
    asm("" : "+r"(value));
    return value;
}
#define A(v) at_run_time(v)

// A shape: the library call, and the same call of the written-out algorithm.
#define SHAPE(NAME, CALL, REFERENCE)                                  \
    struct NAME {                                                     \
        static constexpr const char* name = #NAME;                    \
        static void routine(uint8_t c) { CALL; }                      \
        template <class Plot>                                         \
        static void reference(Plot&& plot) {                          \
            REFERENCE;                                                \
        }                                                             \
    }

SHAPE(fill_rect_full_screen, fill_rect(0, 0, 319, 199, c), reference::filled_rect_points(A(0), A(0), A(319), A(199), plot));
SHAPE(fill_rect_100x60, fill_rect(30, 20, 129, 79, c), reference::filled_rect_points(A(30), A(20), A(129), A(79), plot));
SHAPE(draw_rect_full_screen, draw_rect(0, 0, 319, 199, c), reference::rect_outline_points(A(0), A(0), A(319), A(199), plot));
SHAPE(draw_line_full_diagonal, draw_line(319, 199, 0, 0, c),
      reference::line_points<native_t>(A(319), A(199), A(0), A(0), plot));
SHAPE(draw_line_steep, draw_line(10, 0, 70, 199, c), reference::line_points<native_t>(A(10), A(0), A(70), A(199), plot));
SHAPE(draw_hline_full_row, draw_hline(100, 319, 0, c), reference::hline_points(A(100), A(319), A(0), plot));
SHAPE(draw_vline_full_column, draw_vline(160, 0, 199, c), reference::vline_points(A(160), A(0), A(199), plot));
SHAPE(draw_circle_r99, draw_circle(160, 100, 99, c), reference::circle_points<native_t>(A(160), A(100), A(99), plot));
SHAPE(fill_circle_outside_r99, fill_circle_outside(160, 100, 99, c),
      reference::circle_outside_points(A(160), A(100), A(99), plot));

#undef SHAPE
#undef A

template <class Draw>
bench::Body drawing(Draw draw) {
    return [draw](benchmark::State& state) {
        set_mode13();
        uint8_t colour = 0;
        for (auto _ : state) {
            draw(colour++);
            benchmark::ClobberMemory();
        }
    };
}

template <class Shape>
void yardstick_of(uint8_t colour) {
    Shape::reference(yardstick::pixel_store(colour));
}

// The frame offsets the library's call writes, in order, from its store log.
template <class Shape>
std::vector<uint32_t> library_writes(uint8_t colour) {
    emu::Machine& m = emu::machine();
    set_mode13();
    m.trace.clear();
    m.set_tracing(true);
    Shape::routine(colour);
    m.set_tracing(false);
    std::vector<uint32_t> offsets;
    for (const emu::Store& s : m.trace.stores()) offsets.push_back(s.linear - uint32_t(VIDEO_LINEAR_BASE));
    m.trace.clear();
    return offsets;
}

template <class Shape>
std::string same_work() {
    constexpr uint8_t kColour = 0x5A;
    std::vector<uint32_t> written;
    Shape::reference([&](uint16_t x, uint16_t y) {
        if (plain::on_screen(x, y)) written.push_back(plain::pixel_offset_32(x, y));
    });
    const std::vector<uint32_t> library = library_writes<Shape>(kColour);
    if (written != library)
        return "the algorithm writes " + std::to_string(written.size()) + " pixels, the library " +
               std::to_string(library.size()) + " stores, or in another order";
    // The library's untraced call and the yardstick itself leave the same frame.
    set_mode13();
    Shape::routine(kColour);
    std::memset(plain::memory + VIDEO_LINEAR_BASE, 0, FRAME_BYTES);
    yardstick_of<Shape>(kColour);
    const uint8_t* emulated = emu::machine().memory.bytes() + VIDEO_LINEAR_BASE;
    if (std::memcmp(emulated, plain::memory + VIDEO_LINEAR_BASE, FRAME_BYTES) != 0) return "the frames differ";
    return "";
}

// pm32's goal for a fill, whose span is known whole, and for the rest.
template <class Shape>
void add(double pm32_goal = 1.3) {
    const std::string routine = Shape::name;
    const std::string yardstick = routine + "/" + yardstick::kPixelName;
    bench::measure(routine, drawing(Shape::routine));
    bench::measure(yardstick, drawing(yardstick_of<Shape>));
    bench::compare(routine, yardstick, GFX13_PROTECTED_MODE ? pm32_goal : 1.0);
    bench::check(routine, same_work<Shape>);
}

const bool registered = [] {
    add<fill_rect_full_screen>(1.1);
    add<fill_rect_100x60>(1.1);
    add<draw_rect_full_screen>();
    add<draw_line_full_diagonal>();
    add<draw_line_steep>();
    add<draw_hline_full_row>();
    add<draw_vline_full_column>();
    add<draw_circle_r99>();
    add<fill_circle_outside_r99>();
    return true;
}();

}  // namespace
