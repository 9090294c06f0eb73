// operator new and delete in their usual forms over the program's heap. DOS
// programs have no exceptions: a plain new that finds no memory ends the
// program with a message instead of throwing; the nothrow forms return null.
#include <stdlib.h>

#include <new>

#include "platform/dos/runtime/fatal_exit.h"

namespace std {
// The type of this object alone picks the nothrow overloads; its value is never read.
const nothrow_t nothrow{};
}

namespace {

// A new of 0 bytes still gets a block of its own, since the heap serves it with its smallest one;
// null here means the request failed.
void* allocate_or_end(size_t bytes, size_t alignment) {
    // aligned_alloc takes the alignment first, the reverse of this function's order; both are
    // size_t, so a swap would compile unnoticed.
    void* memory = aligned_alloc(alignment, bytes);
    if (!memory) runtime_fatal("out of memory: new of ", static_cast<unsigned long>(bytes), " bytes");
    return memory;
}

// Up to the heap's own alignment of 16, aligned_alloc takes the plain allocate path, without
// padding.
constexpr size_t kDefault = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

void* operator new(size_t bytes) { return allocate_or_end(bytes, kDefault); }
void* operator new[](size_t bytes) { return allocate_or_end(bytes, kDefault); }
// Being noexcept makes the new expression test for null before it runs a constructor.
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return malloc(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return malloc(bytes); }
void* operator new(size_t bytes, std::align_val_t alignment) { return allocate_or_end(bytes, size_t(alignment)); }
void* operator new[](size_t bytes, std::align_val_t alignment) { return allocate_or_end(bytes, size_t(alignment)); }
void* operator new(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return aligned_alloc(size_t(alignment), bytes);
}
void* operator new[](size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return aligned_alloc(size_t(alignment), bytes);
}

// Null does nothing; a block not in use ends the program in free.
void operator delete(void* memory) noexcept { free(memory); }
void operator delete[](void* memory) noexcept { free(memory); }
// The size is not needed: the block's header holds it.
void operator delete(void* memory, size_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t) noexcept { free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { free(memory); }
// Nor is the alignment: an over-aligned block has its own header directly before its payload, so
// free finds it as usual.
void operator delete(void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { free(memory); }
