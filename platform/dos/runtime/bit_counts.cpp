// The bit counts the compiler calls for __builtin_ctzll, __builtin_ffsll and
// __builtin_popcount(ll) on the 80386, which has no instruction for them, and
// for the 64-bit leading and trailing zero counts it may call.
#include <stdint.h>

extern "C" {

int __popcountsi2(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return int((x + (x >> 8) + (x >> 16) + (x >> 24)) & 0x3F);
}

int __popcountdi2(uint64_t x) { return __popcountsi2(uint32_t(x)) + __popcountsi2(uint32_t(x >> 32)); }

int __paritysi2(uint32_t x) { return __popcountsi2(x) & 1; }
int __paritydi2(uint64_t x) { return __popcountdi2(x) & 1; }

// Undefined for 0, as the builtins are; here 0 gives the width.
int __ctzsi2(uint32_t x) {
    int n = 0;
    for (; n < 32 && (x & 1) == 0; x >>= 1) ++n;
    return n;
}
int __clzsi2(uint32_t x) {
    int n = 0;
    for (; n < 32 && (x & 0x80000000u) == 0; x <<= 1) ++n;
    return n;
}
int __ctzdi2(uint64_t x) { return uint32_t(x) != 0 ? __ctzsi2(uint32_t(x)) : 32 + __ctzsi2(uint32_t(x >> 32)); }
int __clzdi2(uint64_t x) { return (x >> 32) != 0 ? __clzsi2(uint32_t(x >> 32)) : 32 + __clzsi2(uint32_t(x)); }

// One more than the index of the lowest set bit; 0 for 0.
int __ffsdi2(uint64_t x) { return x == 0 ? 0 : __ctzdi2(x) + 1; }
}
