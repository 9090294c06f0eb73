/* The machine's I/O bus and interrupt entry as the platform layer reaches them.
 * On a DOS build these are the in, out and int instructions; on a host build
 * they lead to the emulated PC. */
#ifndef GFX13_PLATFORM_BUS_H
#define GFX13_PLATFORM_BUS_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void bus_out(uint16_t port, uint8_t value);
uint8_t bus_in(uint16_t port);

#ifdef __cplusplus
}
#endif
#endif
