// A byte argument taken as its call handed it over, for an out-of-line
// operation that passes its own byte argument straight on to another call.
// The callers gcc and clang compile on x86 widen a byte argument to its whole
// register, and clang's callee counts on that; gcc's does not, and widens the
// byte a second time before passing it on: one instruction per pixel in
// put_pixel_ns. gcc is told here what the register already holds. Should a
// caller ever hand over a register with more in it, nothing reads more than
// its low byte: the store that ends the path writes that byte alone.
// Guarded by the library's instructions per pixel in drawing_int
// (bench/dos/count_bounds.cmake), where every pixel is a put_pixel_ns.
#pragma once
#include <cstdint>

namespace frame {

inline uint8_t byte_as_passed(uint8_t value) {
#if defined(__clang__)
    return value;
#else
    uint32_t widened;
    __asm__("" : "=r"(widened) : "0"(value));
    if (widened > 0xFF) __builtin_unreachable();
    return uint8_t(widened);
#endif
}

}  // namespace frame
