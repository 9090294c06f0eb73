// malloc and its family over the program's heap. Sizes that cannot be had
// (calloc's product past the address range included) give null, as a failed
// allocation does; free or realloc of anything but a block in use ends the
// program rather than corrupting the heap.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "platform/dos/runtime/fatal_exit.h"
#include "platform/dos/runtime/heap_allocator.h"
#include "platform/dos/runtime/heap_memory.h"

namespace {

// The program's one heap. Constant-initialised: ready before any constructor
// calls new.
runtime::heap_allocator& program_heap() {
    constinit static runtime::heap_allocator heap{heap_more_memory};
    return heap;
}

[[noreturn]] void not_in_use(void* memory) {
    runtime_fatal("heap: the block at ", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(memory)),
                  " is not in use (released twice, or never allocated)");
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
