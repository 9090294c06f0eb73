// clear_screen beside its yardsticks: on pm32 a plain loop of 16000 32-bit
// stores; on the real-mode targets a plain loop of 32000 16-bit stores, and
// the floor for the form the library keeps (one far_pokew call per store):
// the same loop with an out-of-line call per store.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "comparison.h"
#include "emu/machine.h"
#include "gfx13/gfx13.h"
#include "plain_memory.h"
#include "yardsticks.h"

namespace {

template <class Clear>
bench::Body clearing(Clear clear) {
    return [clear](benchmark::State& state) {
        set_mode13();
        uint8_t colour = 0;
        for (auto _ : state) {
            clear(colour++);
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
    };
}

template <class Unit>
void plain_loop(uint8_t colour) {
    const Unit fill = Unit(colour * (Unit(~Unit(0)) / 0xFF));
    volatile Unit* frame = reinterpret_cast<volatile Unit*>(plain::frame());
    for (uint32_t i = 0; i < FRAME_BYTES / sizeof(Unit); ++i) frame[i] = fill;
}

#if !GFX13_PROTECTED_MODE
void call_per_store(uint8_t colour) {
    const uint16_t fill = uint16_t(colour * 0x0101u);
    for (uint16_t offset = 0; offset < FRAME_BYTES; offset += 2) yardstick::call_store_word(offset, fill);
}
#endif

// A yardstick clears plain memory to what clear_screen leaves in the frame.
template <class Clear>
std::string same_frame(Clear yardstick) {
    std::memset(plain::memory + VIDEO_LINEAR_BASE, 0, FRAME_BYTES);
    set_mode13();
    clear_screen(0x5A);
    yardstick(0x5A);
    const uint8_t* emulated = emu::machine().memory.bytes() + VIDEO_LINEAR_BASE;
    if (std::memcmp(emulated, plain::memory + VIDEO_LINEAR_BASE, FRAME_BYTES) != 0) return "the frames differ";
    return "";
}

template <class Clear>
void against(const std::string& name, Clear yardstick, double goal) {
    const std::string full = "clear_screen/" + name;
    bench::measure(full, clearing(yardstick));
    bench::compare("clear_screen", full, goal);
    bench::check(full, [yardstick] { return same_frame(yardstick); });
}

const bool registered = [] {
    bench::measure("clear_screen", clearing(clear_screen));
#if GFX13_PROTECTED_MODE
    against("plain_32bit_loop", plain_loop<uint32_t>, 1.1);
#else
    against("call_per_store", call_per_store, 1.0);
    against("plain_16bit_loop", plain_loop<uint16_t>, 0);
#endif
    return true;
}();

}  // namespace
