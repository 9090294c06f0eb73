/* The host's I/O bus: every port access leads to the emulated PC. */
#ifndef GFX13_PLATFORM_HOST_BUS_H
#define GFX13_PLATFORM_HOST_BUS_H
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
