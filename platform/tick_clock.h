/* The PIT input clock (1,193,180 Hz) as a running 64-bit count that only
 * moves forward and does not jump at midnight. On every DOS target; it reads
 * the timer as it runs and never reprograms a counter. */
#ifndef GFX13_PLATFORM_TICK_CLOCK_H
#define GFX13_PLATFORM_TICK_CLOCK_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The count, starting anywhere. It stays within one tick of the BIOS count;
 * across interrupts off for longer than a timer period it holds its last
 * value until time passes it. On DOS it reads the BIOS tick count and counter
 * 0 as they run (the read-back command's status tells the two halves of a
 * mode 3 period apart): exact at the BIOS's own rate, and under another
 * reload still only forward, in steps of up to a BIOS tick. On the host it is
 * the machine's clock, on every target. */
int64_t tick_clock_read(void);

#ifdef __cplusplus
}
#endif
#endif
