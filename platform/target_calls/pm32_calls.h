/* 32-bit protected mode under a DPMI host. Interrupts are reflected to real
 * mode by DPMI function 0300h; ports are reached in line. */
#ifndef GFX13_PLATFORM_TARGET_CALLS_PM32_CALLS_H
#define GFX13_PLATFORM_TARGET_CALLS_PM32_CALLS_H
#include <stdint.h>

#include "platform/registers.h"
#include "platform/target_calls/inline_ports.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The data selector with base 0 and limit 4 GiB through which the frame is
 * reached; made by the start-up code, 0 if it could not be made. */
extern uint16_t linear_selector;

/* DPMI 0300h: simulate real-mode interrupt `number` with `regs`, no stack
 * words, the registers and flags copied back. On the host the emulated PC's
 * services answer; on DOS 0300h of the DPMI host, the real handler. */
void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs);

/* A DPMI service (int 31h) in protected mode: the registers as the function
 * takes them (AX the function), and back as the host leaves them, with its
 * carry flag (0 or 1; on failure AX holds the DPMI error code). On DOS this
 * is the int 31h instruction; on the host it reaches the emulated DPMI host,
 * where the raw instruction would not. 0300h goes through
 * dpmi_simulate_interrupt, which hands its structure on both. */
struct dpmi_regs {
    uint32_t eax, ebx, ecx, edx, esi, edi;
    uint16_t carry;
};
/* The DPMI service of regs->eax, as described above. On the host the
 * emulated DPMI host answers 0000h, 0001h, 0006h-0009h with the DOS host's
 * error codes and selectors, 8001h for any other function, and refuses 0300h
 * (8021h: use dpmi_simulate_interrupt). A pm32 client calls this rather than
 * the raw int $0x31, which on the host ends in SIGSEGV. */
void dpmi_call(struct dpmi_regs* regs);

#ifdef __cplusplus
}

#include "platform/target_calls/block_per_call_interrupts.h"

namespace platform {

// The segments are real-mode segments: the service runs in real mode.
struct dpmi_block {
    using block = rm_call_regs;
    static void call(uint8_t number, rm_call_regs& regs) { dpmi_simulate_interrupt(number, &regs); }
    static bool carry(const rm_call_regs& regs) { return (regs.flags & 1) != 0; }
};

// The library's interrupt calls, through 0300h (platform/target_calls/block_per_call_interrupts.h).
inline interrupt_result interrupt_ax(uint8_t number, uint16_t ax) {
    return fresh_block_interrupt_ax<dpmi_block>(number, ax);
}
// interrupt_call: every register as given, and back (see interrupt_ax).
inline void interrupt_call(uint8_t number, interrupt_registers& r) { fresh_block_interrupt_call<dpmi_block>(number, r); }

}  // namespace platform
#endif
#endif
