// Protected-mode memory on DOS: FS loaded with a selector, accesses through
// it in single instructions. The CPU checks the selector when FS is loaded and
// the limit on every access; nothing is left to check here, so a batch holds
// nothing.
#pragma once
#include <cstdint>

namespace platform {

inline void load_fs(uint16_t selector) { __asm__ __volatile__("movw %w0, %%fs" : : "r"(selector)); }

// The address is an offset in FS, given to the compiler as a memory operand
// so that it folds the constant part into the instruction; nothing in the
// program's own segment is touched. (The compiler takes a small constant
// address for a pointer to no object and would warn about the operand.)
template <class T>
inline T* fs_operand(uint32_t offset) {
    return reinterpret_cast<T*>(uintptr_t(offset));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <class T>
inline void fs_store(uint32_t offset, T value) {
    __asm__ __volatile__("mov %1, %%fs:%0" : "=m"(*fs_operand<T>(offset)) : "q"(value));
}

template <class T>
inline T fs_load(uint32_t offset) {
    T value;
    __asm__ __volatile__("mov %%fs:%1, %0" : "=q"(value) : "m"(*fs_operand<T>(offset)));
    return value;
}
#pragma GCC diagnostic pop

// A batch's run of FS offsets from `first`. The CPU checks every access, so
// there is nothing to check once for the run: it always passes, and its stores
// are the single instructions above.
struct fs_span {
    uint32_t first;
    bool all_plain() const { return true; }
};

inline fs_span fs_check_span(uint32_t first, uint32_t) { return {first}; }

template <class T>
inline void fs_store_plain(const fs_span& span, uint32_t offset, T value) {
    fs_store<T>(span.first + offset, value);
}

inline void fs_store_checked(uint32_t offset, unsigned width, uint32_t value) {
    switch (width) {
    case 1: fs_store<uint8_t>(offset, uint8_t(value)); break;
    case 2: fs_store<uint16_t>(offset, uint16_t(value)); break;
    default: fs_store<uint32_t>(offset, value); break;
    }
}

// `bytes` (a multiple of 4) from the program's memory to FS:offset in 32-bit
// stores. A string move stores through ES only, so ES holds FS's selector for
// the copy and the program's own after it.
inline void fs_copy_in(uint32_t offset, const void* source, uint32_t bytes) {
    uint32_t count = bytes / 4;
    __asm__ __volatile__("pushl %%es\n\tmovw %%fs, %%ax\n\tmovw %%ax, %%es\n\trep movsl\n\tpopl %%es"
                         : "+S"(source), "+D"(offset), "+c"(count)
                         :
                         : "eax", "memory");
}

}  // namespace platform
