// clear_screen of the target beside a plain 32-bit fill of the same 64000 bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gfx13/gfx13.h"
#include "plain_fill.h"

static void BM_plain_fill_64000_bytes_32bit(benchmark::State& state) {
    std::vector<uint32_t> memory(FRAME_BYTES / 4);
    uint8_t colour = 0;
    for (auto _ : state) {
        plain_fill<uint32_t>(memory.data(), memory.size(), colour * 0x01010101u);
        ++colour;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
}
BENCHMARK(BM_plain_fill_64000_bytes_32bit);

static void BM_clear_screen(benchmark::State& state) {
    set_mode13();
    uint8_t colour = 0;
    for (auto _ : state) {
        clear_screen(colour++);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
    state.SetLabel(GFX13_TARGET_NAME);
}
BENCHMARK(BM_clear_screen);
