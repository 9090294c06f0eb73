// malloc and its family over the program's heap. Sizes that cannot be had
// (calloc's product past the address range included) give null, as a failed
// allocation does; free or realloc of anything but a block in use ends the
// program rather than corrupting the heap, and so does a damaged block
// header, wherever the heap meets one (the bytes before a block overwritten
// by its neighbour's overrun, a free block's header cleared).
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "platform/dos/runtime/fatal_exit.h"
#include "platform/dos/runtime/heap_allocator.h"
#include "platform/dos/runtime/heap_memory.h"

namespace {

[[noreturn]] void heap_corrupted(const void* at) { runtime_fatal_at("heap corrupted at ", at, ""); }

// The program's one heap. Constant-initialised: ready before any constructor
// calls new.
runtime::heap_allocator& program_heap() {
    constinit static runtime::heap_allocator heap{heap_more_memory, heap_less_memory, heap_corrupted};
    return heap;
}

[[noreturn]] void not_in_use(void* memory) {
    if (const void* at = program_heap().damage_near(memory)) heap_corrupted(at);
    runtime_fatal_at("heap: the block at ", memory, " is not in use (released twice, or never allocated)");
}

}  // namespace

extern "C" {

void* malloc(size_t bytes) { return program_heap().allocate(bytes); }

void* calloc(size_t count, size_t size) {
    if (size != 0 && count > size_t(-1) / size) return nullptr;
    char* memory = static_cast<char*>(program_heap().allocate(count * size));
    if (memory)
        for (size_t i = 0, n = count * size; i < n; ++i) memory[i] = 0;
    return memory;
}

void* realloc(void* memory, size_t bytes) {
    if (memory && !program_heap().in_use(memory)) not_in_use(memory);
    return program_heap().resize(memory, bytes);
}

void* aligned_alloc(size_t alignment, size_t bytes) { return program_heap().allocate_aligned(bytes, alignment); }

void free(void* memory) {
    if (!program_heap().release(memory)) not_in_use(memory);
}
}
