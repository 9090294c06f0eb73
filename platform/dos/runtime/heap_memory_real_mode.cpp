// The heap of a real-mode program: its one segment from the end of .bss to
// 8 KB below the top of the segment (or of its DOS memory block, if that ends
// sooner), where the stack lives.
#include <stdint.h>

#include "platform/dos/runtime/heap_memory.h"
#include "platform/dos/segment_access.h"
#include "pc/constants.h"

extern "C" char __bss_end[];

namespace {

constexpr uint32_t kSegmentBytes = 0x10000;
constexpr uint32_t kStackBytes = 0x2000;  // as the linker script keeps free
bool handed_over;

}  // namespace

runtime::memory_region heap_more_memory(size_t) {
    if (handed_over) return {nullptr, 0};
    handed_over = true;
    uint16_t psp;
    __asm__("movw %%ds, %0" : "=r"(psp));
    const uint32_t block_bytes = uint32_t(platform::segment_load<uint16_t>(psp, PSP_MEMORY_TOP) - psp) << 4;
    const uint32_t top = block_bytes < kSegmentBytes ? block_bytes : kSegmentBytes;
    const uint32_t start = uint32_t(reinterpret_cast<uintptr_t>(__bss_end));
    if (top < start + kStackBytes) return {nullptr, 0};
    return {__bss_end, size_t(top - kStackBytes - start)};
}

bool heap_less_memory(void*) { return false; }
