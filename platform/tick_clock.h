/* The PIT input clock (1,193,180 Hz) as a running 64-bit count that only
 * moves forward and does not jump at midnight. On every DOS target; it reads
 * the timer as it runs and never reprograms a counter. */
#ifndef GFX13_PLATFORM_TICK_CLOCK_H
#define GFX13_PLATFORM_TICK_CLOCK_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int64_t tick_clock_read(void);

#ifdef __cplusplus
}
#endif
#endif
