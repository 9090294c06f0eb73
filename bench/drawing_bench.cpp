// The target's drawing calls, each beside a plain byte-store loop of as many
// bytes as the call stores (counted once from the store log of a traced call).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "emu/machine.h"
#include "gfx13/gfx13.h"
#include "plain_fill.h"

namespace {

struct Shape {
    const char* name;
    void (*draw)(uint8_t colour);
};

const Shape kShapes[] = {
    {"fill_rect_full_screen", [](uint8_t c) { fill_rect(0, 0, 319, 199, c); }},
    {"draw_line_full_diagonal", [](uint8_t c) { draw_line(319, 199, 0, 0, c); }},
    {"draw_circle_r99", [](uint8_t c) { draw_circle(160, 100, 99, c); }},
    {"fill_circle_outside_r99", [](uint8_t c) { fill_circle_outside(160, 100, 99, c); }},
};

size_t bytes_stored(const Shape& shape) {
    emu::Machine& m = emu::machine();
    m.trace.clear();
    m.set_tracing(true);
    shape.draw(1);
    m.set_tracing(false);
    size_t bytes = 0;
    for (const emu::Store& s : m.trace.stores()) bytes += s.width;
    m.trace.clear();
    return bytes;
}

void BM_drawing(benchmark::State& state, const Shape* shape) {
    set_mode13();
    const size_t bytes = bytes_stored(*shape);
    uint8_t colour = 0;
    for (auto _ : state) {
        shape->draw(colour++);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["bytes"] = double(bytes);
    state.SetLabel(GFX13_TARGET_NAME);
}

void BM_plain_bytes(benchmark::State& state, const Shape* shape) {
    const size_t bytes = bytes_stored(*shape);
    std::vector<uint8_t> memory(bytes);
    uint8_t colour = 0;
    for (auto _ : state) {
        plain_fill<uint8_t>(memory.data(), bytes, colour++);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["bytes"] = double(bytes);
}

const bool registered = [] {
    for (const Shape& shape : kShapes) {
        const std::string name = shape.name;
        benchmark::RegisterBenchmark(("BM_plain_bytes_like_" + name).c_str(), BM_plain_bytes, &shape);
        benchmark::RegisterBenchmark(("BM_" + name).c_str(), BM_drawing, &shape);
    }
    return true;
}();

}  // namespace
