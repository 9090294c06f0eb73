// The memory routines the compiler calls (structure copies and clears) and
// that freestanding code may call. The same code serves 16-bit and 32-bit
// builds; it is compiled so that the compiler does not turn these loops back
// into calls of themselves.
#include <stddef.h>
#include <stdint.h>

extern "C" {

// The copies and the fill run as string instructions, 32 bits at a time
// with the odd bytes after: bitmaps in the program's memory are copied and
// cleared through them. ES equals DS in the program, as the string
// instructions need.
namespace {

void copy_up(uint8_t* d, const uint8_t* s, size_t count) {
    size_t units = count / 4;
    const size_t rest = count % 4;
    __asm__ __volatile__("rep movsl\n\tmov %3, %%ecx\n\trep movsb" : "+S"(s), "+D"(d), "+c"(units) : "r"(rest) : "memory");
}

}  // namespace

void* memcpy(void* destination, const void* source, size_t count) {
    copy_up(static_cast<uint8_t*>(destination), static_cast<const uint8_t*>(source), count);
    return destination;
}

// A destination that starts inside the source is copied from the last byte down.
void* memmove(void* destination, const void* source, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    const uint8_t* s = static_cast<const uint8_t*>(source);
    if (d <= s || d >= s + count) {
        copy_up(d, s, count);
    } else if (count > 0) {
        d += count - 1;
        s += count - 1;
        __asm__ __volatile__("std\n\trep movsb\n\tcld" : "+S"(s), "+D"(d), "+c"(count) : : "memory");
    }
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    size_t units = count / 4;
    const size_t rest = count % 4;
    const uint32_t pattern = uint8_t(value) * 0x01010101u;
    __asm__ __volatile__("rep stosl\n\tmov %3, %%ecx\n\trep stosb" : "+D"(d), "+c"(units) : "a"(pattern), "r"(rest) : "memory");
    return destination;
}

void* memchr(const void* memory, int value, size_t count) {
    const uint8_t* m = static_cast<const uint8_t*>(memory);
    for (; count > 0; --count, ++m)
        if (*m == uint8_t(value)) return const_cast<uint8_t*>(m);
    return nullptr;
}

int memcmp(const void* a, const void* b, size_t count) {
    const uint8_t* x = static_cast<const uint8_t*>(a);
    const uint8_t* y = static_cast<const uint8_t*>(b);
    for (; count > 0; --count, ++x, ++y)
        if (*x != *y) return *x < *y ? -1 : 1;
    return 0;
}
}
