/* The names the C library's functions are defined under. On DOS they are the
 * C library's own names (fopen, printf, ...): the program has no other C
 * library. On the host the process already has one, which the emulated PC,
 * SDL2, libpng and libstdc++ keep using, so ours are defined as gfx13_<name>
 * and only a client's own objects are pointed at them (routed_names.txt,
 * cmake/gfx13_c_library.cmake). */
#ifndef GFX13_PLATFORM_LIBC_C_NAME_H
#define GFX13_PLATFORM_LIBC_C_NAME_H

#if defined(GFX13_PLATFORM_HOST)
#define C_NAME(name) gfx13_##name
#elif defined(GFX13_PLATFORM_DOS)
#define C_NAME(name) name
#else
#error "no platform: build with one of GFX13_PLATFORM_HOST, GFX13_PLATFORM_DOS"
#endif

#endif
