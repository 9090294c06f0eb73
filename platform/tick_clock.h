/* The PIT input clock (1,193,180 Hz) as a running 64-bit count that only
 * moves forward and does not jump at midnight. On every DOS target; it reads
 * the timer as it runs and never reprograms a counter. */
#ifndef GFX13_PLATFORM_TICK_CLOCK_H
#define GFX13_PLATFORM_TICK_CLOCK_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The count, starting anywhere, only forward. It stays within one tick of the
 * BIOS count; across interrupts off for longer than a timer period it holds
 * its last value until time passes it (the BIOS loses those periods too). On
 * DOS it reads the BIOS tick count and counter 0 as they run: the read-back
 * command gives the count with the counter's status, whose output bit tells
 * the two halves of a mode 3 period apart (DOSBox models it). It is exact at
 * the BIOS's own rate (65536 counts a tick, mode 2 or 3); under a program's
 * other reload it still only moves forward, but in steps of up to a BIOS
 * tick. On the host it is the machine's clock, on every target. */
int64_t tick_clock_read(void);

#ifdef __cplusplus
}
#endif
#endif
