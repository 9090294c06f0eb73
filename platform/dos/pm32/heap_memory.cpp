// The heap of a pm32 program: first the region its linker script keeps
// between .bss and the stack (client.ld, __heap_size), then blocks of memory
// above 1 MB from the DPMI host (0501h): a megabyte at a time where the host
// has one, so that the host's 64 handles go far, else no more than the
// request needs (in 64 KB steps), so that a small machine's last memory
// serves too. A block goes back (0502h) as soon as nothing in it is in use.
// The host's data descriptor reaches all 4 GB from the program's base, so a
// block's linear address less that base is a plain pointer to it. The host
// takes every block back when the program ends.
#include "platform/dos/runtime/heap_memory.h"

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"

extern "C" char __heap_start[], __heap_end[];

namespace {
bool handed_over;
constexpr size_t kPreferredBlock = size_t(1) << 20;
constexpr size_t kBlockGrain = 0x10000;
}  // namespace

runtime::memory_region heap_more_memory(size_t at_least) {
    if (!handed_over) {
        handed_over = true;
        return {__heap_start, size_t(__heap_end - __heap_start)};
    }
    if (at_least > size_t(-1) - kBlockGrain) return {nullptr, 0};
    const size_t needed = (at_least + kBlockGrain - 1) & ~(kBlockGrain - 1);
    size_t size = needed < kPreferredBlock ? kPreferredBlock : needed;
    uint32_t linear = dpmi::allocate_memory(uint32_t(size));
    if (linear == 0 && size != needed) linear = dpmi::allocate_memory(uint32_t(size = needed));
    if (linear == 0) return {nullptr, 0};
    return {reinterpret_cast<void*>(uintptr_t(linear - pm32::program_base)), size};
}

bool heap_less_memory(void* start) {
    if (start == static_cast<void*>(__heap_start)) return false;
    return dpmi::free_memory(uint32_t(reinterpret_cast<uintptr_t>(start)) + pm32::program_base);
}
