// The heap of a pm32 program: the region its linker script keeps between
// .bss and the stack (client.ld, __heap_size).
#include "platform/dos/runtime/heap_memory.h"

extern "C" char __heap_start[], __heap_end[];

namespace {
bool handed_over;
}  // namespace

runtime::memory_region heap_more_memory(size_t) {
    if (handed_over) return {nullptr, 0};
    handed_over = true;
    return {__heap_start, size_t(__heap_end - __heap_start)};
}
