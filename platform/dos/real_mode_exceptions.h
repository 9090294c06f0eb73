/* CPU exceptions in a real-mode DOS program end it with a message naming the
 * exception and the faulting CS:IP, and exit status 255, instead of running on
 * into whatever the vector held (often a bare IRET that returns to the same
 * faulting instruction for ever).
 *
 * Vectors 08h-0Fh are also IRQ 0-7. Hooked are 00h divide error, 05h bound,
 * 06h invalid opcode and 07h coprocessor not available, which no IRQ shares,
 * and 0Ch stack fault and 0Dh general protection fault (an access that wraps
 * past offset FFFFh), which share IRQ 4 and IRQ 5: there the interrupt
 * controller's in-service register tells a request, which goes on to the
 * handler found at start, from an exception. Not hooked: 09h (IRQ 1, every key
 * would pass through here, and only a 386 with a 387 raises the exception),
 * 10h (the video BIOS; with CR0.NE clear an x87 error arrives as IRQ 13 and
 * the start-up leaves x87 exceptions masked), 01h, 03h and 04h (traps, not
 * faults) and 08h (the timer; no double fault in real mode).
 *
 * DOS's Ctrl-C (23h) and critical-error (24h) aborts and the program's own
 * calls of DOS's exits (int 20h, int 21h AH = 00h and 4Ch) end it without the
 * start-up's exit: all are hooked so that the vectors are given back first. */
#ifndef GFX13_PLATFORM_DOS_REAL_MODE_EXCEPTIONS_H
#define GFX13_PLATFORM_DOS_REAL_MODE_EXCEPTIONS_H

#define EXCEPTION_EXIT_STATUS 0xFF

#ifdef __cplusplus
extern "C" {
#endif

/* Saves each vector through int 21h 35h and sets it through 25h. */
void real_mode_exceptions_install(void);
/* Puts the saved vectors back into the vector table; nothing where none are
 * installed, so every exit path may call it. */
void real_mode_exceptions_remove(void);

#ifdef __cplusplus
}
#endif
#endif
