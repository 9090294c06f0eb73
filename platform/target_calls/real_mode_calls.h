/* 16-bit real mode with an interrupt call taking input and output blocks and
 * ports reached in line: shared by the large- and small-model targets. */
#ifndef GFX13_PLATFORM_TARGET_CALLS_REAL_MODE_CALLS_H
#define GFX13_PLATFORM_TARGET_CALLS_REAL_MODE_CALLS_H
#include <stdint.h>

#include "platform/registers.h"
#include "platform/target_calls/inline_ports.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Interrupt `number` with the registers of `in` (AX BX CX DX SI DI, then ES,
 * DS and BP as the block holds them: a zeroed block hands over segment 0),
 * the results, carry word and flags into `out` (which may be `in`). On the
 * host the emulated PC's services answer; on DOS the real int n. */
void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out);

#ifdef __cplusplus
}

#include "platform/target_calls/block_per_call_interrupts.h"

namespace platform {

// One block serves as input and output.
struct int86_block {
    using block = int86_regs;
    static void call(uint8_t number, int86_regs& regs) { int86_call(number, &regs, &regs); }
    static bool carry(const int86_regs& regs) { return regs.cflag != 0; }
};

// The library's interrupt calls, through int86_call (platform/target_calls/block_per_call_interrupts.h).
inline interrupt_result interrupt_ax(uint8_t number, uint16_t ax) {
    return fresh_block_interrupt_ax<int86_block>(number, ax);
}
// interrupt_call: every register as given, and back (see interrupt_ax).
inline void interrupt_call(uint8_t number, interrupt_registers& r) { fresh_block_interrupt_call<int86_block>(number, r); }

}  // namespace platform
#endif
#endif
