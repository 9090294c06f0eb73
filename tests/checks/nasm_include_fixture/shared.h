/* A header as the generator meets them: a guard, constants with comments and
 * C suffixes, an expression over lines, a function-like macro that is no
 * layout, and a layout. */
#ifndef FIXTURE_SHARED_H
#define FIXTURE_SHARED_H
#include <stdint.h>

#define PORT_ONE 0x40 /* a port */
#define TICKS 1193180UL // a count
#define BITS \
    ((1 << 0x08) | (1 << 0x0A))
#define TWICE(x) ((x) * 2)

#define SMALL_CALL_LAYOUT(FIELD) \
    FIELD(uint32_t, eax)         \
    FIELD(uint16_t, flags)       \
    FIELD(uint8_t, kind)

struct small_call {
    uint32_t eax;
};
#endif
