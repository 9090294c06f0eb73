/* The ports of the targets that reach them in line (pm32, large, small):
 * outportb and inportb straight onto the platform's bus. */
#ifndef GFX13_PLATFORM_TARGET_CALLS_INLINE_PORTS_H
#define GFX13_PLATFORM_TARGET_CALLS_INLINE_PORTS_H
#include <stdint.h>

#include "platform/bus.h"

#ifdef __cplusplus
extern "C" {
#endif

/* outportb writes a byte to a port, inportb reads one. On the host: 70h/71h
 * the CMOS, 3C6h-3C9h the DAC, 3DAh the input status and the emulated chips'
 * ports; any other port reads FFh and ignores writes. */
static inline void outportb(uint16_t port, uint8_t value) { bus_out(port, value); }
static inline uint8_t inportb(uint16_t port) { return bus_in(port); }

#ifdef __cplusplus
}

namespace platform {

// port_out and port_in: the library's one name for a port access on every target.
inline void port_out(uint16_t port, uint8_t value) { outportb(port, value); }
inline uint8_t port_in(uint16_t port) { return inportb(port); }

}  // namespace platform
#endif
#endif
