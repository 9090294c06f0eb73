// clear_screen followed by one call into the machine (a DAC read), as a
// program pacing itself by the hardware would make once per frame. With a
// window open this is where the frame is handed over, 70 times a second.
#include <benchmark/benchmark.h>

#include "gfx13/gfx13.h"

static void BM_clear_screen_then_palette_read(benchmark::State& state) {
    set_mode13();
    uint8_t colour = 0;
    for (auto _ : state) {
        clear_screen(colour++);
        get_palette_entry(0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
    state.SetLabel(GFX13_TARGET_NAME);
}
BENCHMARK(BM_clear_screen_then_palette_read);
