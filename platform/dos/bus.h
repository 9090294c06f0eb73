/* The I/O bus on DOS: the in and out instructions, issued in line. The same
 * code serves 16-bit and 32-bit builds. */
#ifndef GFX13_PLATFORM_DOS_BUS_H
#define GFX13_PLATFORM_DOS_BUS_H
#include <stdint.h>

static inline void bus_out(uint16_t port, uint8_t value) {
    __asm__ __volatile__("outb %0, %1" : : "a"(value), "Nd"(port));
}

static inline uint8_t bus_in(uint16_t port) {
    uint8_t value;
    __asm__ __volatile__("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

#endif
