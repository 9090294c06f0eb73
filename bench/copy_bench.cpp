// copy_to_frame beside its yardstick: memcpy of the 64000 bytes from a buffer
// in host memory into plain memory, the copy with the emulation's cost taken
// away. The library's buffer is the target's own: program memory on pm32, a
// block of the emulated DOS's memory on the real-mode targets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "comparison.h"
#include "emu/machine.h"
#include "gfx13/frame_buffer.h"
#include "gfx13/gfx13.h"
#include "plain_memory.h"

namespace {

uint8_t source[FRAME_BYTES];

#if GFX13_PROTECTED_MODE
back_buffer_t library_buffer() { return source; }
#else
// One block for the whole program, filled as the source is.
back_buffer_t library_buffer() {
    static const uint16_t segment = [] {
        const uint16_t s = frame_buffer_alloc();
        if (s) std::memcpy(emu::machine().memory.bytes() + (uint32_t(s) << 4), source, FRAME_BYTES);
        return s;
    }();
    return segment;
}
#endif

void fill_source() {
    for (uint32_t i = 0; i < FRAME_BYTES; ++i) source[i] = uint8_t(i * 7 + i / 320);
}

void library_copy(benchmark::State& state) {
    set_mode13();
    const back_buffer_t buffer = library_buffer();
    for (auto _ : state) {
        copy_to_frame(buffer);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
}

void plain_memcpy(benchmark::State& state) {
    for (auto _ : state) {
        std::memcpy(plain::memory + VIDEO_LINEAR_BASE, source, FRAME_BYTES);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FRAME_BYTES);
}

std::string same_frame() {
    set_mode13();
    if (!library_buffer()) return "no DOS memory for the buffer";
    copy_to_frame(library_buffer());
    std::memcpy(plain::memory + VIDEO_LINEAR_BASE, source, FRAME_BYTES);
    const uint8_t* emulated = emu::machine().memory.bytes() + VIDEO_LINEAR_BASE;
    if (std::memcmp(emulated, plain::memory + VIDEO_LINEAR_BASE, FRAME_BYTES) != 0) return "the frames differ";
    return "";
}

const bool registered = [] {
    fill_source();
    bench::measure("copy_to_frame", library_copy);
    bench::measure("copy_to_frame/plain_memcpy", plain_memcpy);
    bench::compare("copy_to_frame", "copy_to_frame/plain_memcpy", 1.2);
    bench::check("copy_to_frame/plain_memcpy", same_frame);
    return true;
}();

}  // namespace
