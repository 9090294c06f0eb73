// The 64-bit division the compiler calls on the 16-bit and 32-bit builds
// (the 80386 divides 64 bits by 32 at most). Written without a 64-bit
// division, which would call these very functions. A zero divisor divides by
// zero on the processor, as any other division by zero does.
#include <stdint.h>

namespace {

// (high:low) / divisor where high < divisor: one divl.
uint32_t divide_once(uint32_t high, uint32_t low, uint32_t divisor, uint32_t* remainder) {
    uint32_t quotient;
    __asm__("divl %[d]" : "=a"(quotient), "=d"(*remainder) : "a"(low), "d"(high), [d] "rm"(divisor));
    return quotient;
}

unsigned leading_zeros(uint32_t x) {
    unsigned n = 0;
    for (; (x & 0x80000000u) == 0; x <<= 1) ++n;
    return n;
}

// Out of line: the six entry points share one copy.
[[gnu::noinline]] uint64_t unsigned_divide(uint64_t dividend, uint64_t divisor, uint64_t* remainder) {
    const uint32_t divisor_high = uint32_t(divisor >> 32);
    if (divisor_high == 0) {
        // Two steps of 64 by 32 bits; each high part stays below the divisor.
        const uint32_t d = uint32_t(divisor);
        const uint32_t high = uint32_t(dividend >> 32);
        uint32_t rest;
        const uint32_t quotient_high = d != 0 && high >= d ? divide_once(0, high, d, &rest) : (rest = high, 0);
        uint32_t last;
        const uint32_t quotient_low = divide_once(rest, uint32_t(dividend), d, &last);
        if (remainder) *remainder = last;
        return uint64_t(quotient_high) << 32 | quotient_low;
    }
    // A divisor of 2^32 or more leaves a quotient below 2^32: estimate it
    // from the divisor's top 32 bits, normalised, and correct it by one.
    const unsigned shift = leading_zeros(divisor_high);
    const uint32_t top = uint32_t((divisor << shift) >> 32);
    const uint64_t half = dividend >> 1;
    uint32_t unused;
    uint64_t quotient = divide_once(uint32_t(half >> 32), uint32_t(half), top, &unused);
    quotient = (quotient << shift) >> 31;
    if (quotient != 0) --quotient;
    if (dividend - quotient * divisor >= divisor) ++quotient;
    if (remainder) *remainder = dividend - quotient * divisor;
    return quotient;
}

uint64_t magnitude(int64_t x) { return x < 0 ? 0 - uint64_t(x) : uint64_t(x); }

// Quotient towards zero; the remainder takes the dividend's sign.
[[gnu::noinline]] int64_t signed_divide(int64_t dividend, int64_t divisor, int64_t* remainder) {
    uint64_t rest;
    const uint64_t quotient = unsigned_divide(magnitude(dividend), magnitude(divisor), &rest);
    if (remainder) *remainder = dividend < 0 ? int64_t(0 - rest) : int64_t(rest);
    return (dividend < 0) != (divisor < 0) ? int64_t(0 - quotient) : int64_t(quotient);
}

}  // namespace

extern "C" {

uint64_t __udivmoddi4(uint64_t dividend, uint64_t divisor, uint64_t* remainder) {
    return unsigned_divide(dividend, divisor, remainder);
}
int64_t __divmoddi4(int64_t dividend, int64_t divisor, int64_t* remainder) {
    return signed_divide(dividend, divisor, remainder);
}
uint64_t __udivdi3(uint64_t dividend, uint64_t divisor) { return unsigned_divide(dividend, divisor, nullptr); }
uint64_t __umoddi3(uint64_t dividend, uint64_t divisor) {
    uint64_t remainder;
    unsigned_divide(dividend, divisor, &remainder);
    return remainder;
}
int64_t __divdi3(int64_t dividend, int64_t divisor) { return signed_divide(dividend, divisor, nullptr); }
int64_t __moddi3(int64_t dividend, int64_t divisor) {
    int64_t remainder;
    signed_divide(dividend, divisor, &remainder);
    return remainder;
}
}
