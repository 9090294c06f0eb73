/* The machine's I/O bus as the platform layer reaches it: bus_out and bus_in.
 * On DOS these are the in and out instructions, in line; on a host build they
 * lead to the emulated PC. */
#ifndef GFX13_PLATFORM_BUS_H
#define GFX13_PLATFORM_BUS_H

#if defined(GFX13_PLATFORM_HOST)
#include "platform/host/bus.h"
#elif defined(GFX13_PLATFORM_DOS)
#include "platform/dos/bus.h"
#else
#error "no platform: build with one of GFX13_PLATFORM_HOST, GFX13_PLATFORM_DOS"
#endif

#endif
