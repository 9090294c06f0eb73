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

// Runs of bytes of any length for bitmaps: the longest part in 32-bit string
// stores, the rest a byte at a time. A string instruction stores through ES
// only, so ES holds FS's selector for the run; its source may come through FS.
inline void fs_fill(uint32_t offset, uint8_t value, uint32_t count) {
    uint32_t units = count / 4;
    const uint32_t rest = count % 4, pattern = value * 0x01010101u;
    __asm__ __volatile__("pushl %%es\n\tmovw %%fs, %%dx\n\tmovw %%dx, %%es\n\trep stosl\n\tmovl %3, %%ecx\n\trep stosb\n\t"
                         "popl %%es"
                         : "+D"(offset), "+c"(units)
                         : "a"(pattern), "r"(rest)
                         : "edx", "memory");
}

inline void fs_copy_bytes_in(uint32_t offset, const void* source, uint32_t count) {
    uint32_t units = count / 4;
    const uint32_t rest = count % 4;
    __asm__ __volatile__("pushl %%es\n\tmovw %%fs, %%dx\n\tmovw %%dx, %%es\n\trep movsl\n\tmovl %3, %%ecx\n\trep movsb\n\t"
                         "popl %%es"
                         : "+S"(source), "+D"(offset), "+c"(units)
                         : "r"(rest)
                         : "edx", "memory");
}

// Into the program's memory, which ES holds already.
inline void fs_copy_bytes_out(void* destination, uint32_t offset, uint32_t count) {
    uint32_t units = count / 4;
    const uint32_t rest = count % 4;
    __asm__ __volatile__("rep movsl %%fs:(%%esi), %%es:(%%edi)\n\tmovl %3, %%ecx\n\trep movsb %%fs:(%%esi), %%es:(%%edi)"
                         : "+S"(offset), "+D"(destination), "+c"(units)
                         : "r"(rest)
                         : "memory");
}

// A move that would overtake itself (its destination starts inside its
// source) runs from the last byte down, so that each byte is read before it
// is overwritten.
inline void fs_move(uint32_t to, uint32_t from, uint32_t count) {
    if (to > from && to - from < count) {
        uint32_t last_to = to + count - 1, last_from = from + count - 1;
        __asm__ __volatile__("pushl %%es\n\tmovw %%fs, %%dx\n\tmovw %%dx, %%es\n\tstd\n\t"
                             "rep movsb %%fs:(%%esi), %%es:(%%edi)\n\tcld\n\tpopl %%es"
                             : "+S"(last_from), "+D"(last_to), "+c"(count)
                             :
                             : "edx", "memory");
        return;
    }
    uint32_t units = count / 4;
    const uint32_t rest = count % 4;
    __asm__ __volatile__("pushl %%es\n\tmovw %%fs, %%dx\n\tmovw %%dx, %%es\n\trep movsl %%fs:(%%esi), %%es:(%%edi)\n\t"
                         "movl %3, %%ecx\n\trep movsb %%fs:(%%esi), %%es:(%%edi)\n\tpopl %%es"
                         : "+S"(from), "+D"(to), "+c"(units)
                         : "r"(rest)
                         : "edx", "memory");
}

}  // namespace platform
