/* Interrupt handlers as plain functions, on every target and on the host.
 *
 * The library supplies each handler's entry and exit: the registers saved,
 * the program's data segment (real mode) or a locked stack (pm32), and the
 * return of the mode's width. A handler is an ordinary function: it may read
 * and write ports, touch the program's globals and call the library, but it
 * must be short and must not wait for another interrupt.
 *
 * Every vector hooked is put back as it was on every way the program ends:
 * a return from main, exit(), int 20h, int 21h 00h/4Ch, Ctrl-C, a CPU
 * exception, and the DPMI host's own ends. */
#ifndef GFX13_PLATFORM_INTERRUPT_H
#define GFX13_PLATFORM_INTERRUPT_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*interrupt_handler)(void);

/* What runs after the handler returns, as bits of hook_interrupt's how. */
/* The handler that held the vector before runs next; for a hardware
 * interrupt that one sends the end of interrupt (the BIOS's handlers do). */
#define INTERRUPT_CHAIN 0x01u
/* For a hardware interrupt's vector (08h-0Fh, 70h-77h): the end of
 * interrupt is sent to the controller (both controllers for IRQ 8-15).
 * Without it, and without INTERRUPT_CHAIN, the handler sends it itself. */
#define INTERRUPT_END_OF_INTERRUPT 0x02u

/* At most this many vectors hooked at once. */
#define INTERRUPT_HOOKS_MAX 16

/* Puts handler on vector. Returns 0, or -1 (nothing changed) when handler is
 * null, how has an unknown bit, INTERRUPT_CHAIN and INTERRUPT_END_OF_INTERRUPT
 * are both set, or INTERRUPT_HOOKS_MAX vectors are hooked already. A vector
 * that is hooked already gets the new handler and how; what it chains to stays
 * the handler from before the first hook. */
int hook_interrupt(uint8_t vector, interrupt_handler handler, unsigned how);
/* Puts back the handler the vector had before it was hooked. Returns 0, or -1
 * when the vector is not hooked. */
int unhook_interrupt(uint8_t vector);
/* From a handler while it runs: this once, the handler that held its vector
 * before runs after it, as with INTERRUPT_CHAIN, whatever its how says (so no
 * end of interrupt of its own is sent: the old handler sends it). A timer
 * running faster than the BIOS's calls the BIOS's handler on every so many of
 * its ticks this way. Returns 0, or -1 when the vector is not hooked. */
int chain_interrupt_once(uint8_t vector);

/* interrupts_off and interrupts_on: cli and sti, for the program's critical
 * sections. */
void interrupts_off(void);
void interrupts_on(void);

#ifdef __cplusplus
}
#endif
#endif
