// The memory routines the compiler calls (structure copies and clears) and
// that freestanding code may call. The same code serves 16-bit and 32-bit
// builds; it is compiled so that the compiler does not turn these loops back
// into calls of themselves.
#include <stddef.h>
#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    const uint8_t* s = static_cast<const uint8_t*>(source);
    while (count-- > 0) *d++ = *s++;
    return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    const uint8_t* s = static_cast<const uint8_t*>(source);
    if (d < s) {
        while (count-- > 0) *d++ = *s++;
    } else {
        while (count-- > 0) d[count] = s[count];
    }
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    while (count-- > 0) *d++ = uint8_t(value);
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
