// The operations called once per access (the far access, put_pixel_ns)
// stay calls even where their callers are compiled in the same unit: never
// inlined, and never copied into a version of their own for one caller, so
// that every store is one call of the operation itself.
#pragma once

#if defined(__clang__)
#define GFX13_CALLED_PER_STORE __attribute__((noinline))
#else
#define GFX13_CALLED_PER_STORE __attribute__((noinline, noclone))
#endif
