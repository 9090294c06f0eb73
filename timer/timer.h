/* A timer at any rate: PIT counter 0 reprogrammed, a callback once per tick,
 * and the BIOS's own 18.2 Hz tick kept so that DOS's time of day stays right. */
#ifndef GFX13_TIMER_H
#define GFX13_TIMER_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TIMER_HZ_MIN 19u
#define TIMER_HZ_MAX 10000u

/* Sets counter 0 to the reload nearest to hz and calls callback once per
 * tick, from the timer's interrupt. The BIOS's handler is still called at
 * the fraction of ticks that keeps it at 18.2 Hz. Returns 0, or -1 (nothing
 * changed) for an hz outside TIMER_HZ_MIN..TIMER_HZ_MAX, a null callback, or
 * a timer already installed. */
int timer_install(uint32_t hz, void (*callback)(void));
/* Puts counter 0 and the timer's vector back as they were. Does nothing when
 * no timer is installed. The program's end does it too. */
void timer_remove(void);
/* The rate the installed timer runs at (1,193,180 Hz over its reload), or 0. */
uint32_t timer_rate(void);

#ifdef __cplusplus
}
#endif
#endif
