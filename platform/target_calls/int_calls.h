/* 16-bit real mode without floating point: the interrupt call takes only the
 * interrupt number and works on one program-wide block, and ports are reached
 * through the run time's port routines. */
#ifndef GFX13_PLATFORM_TARGET_CALLS_INT_CALLS_H
#define GFX13_PLATFORM_TARGET_CALLS_INT_CALLS_H
#include <stdint.h>

#include "platform/registers.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Loaded before every interrupt and overwritten with its results after. */
extern struct intr_regs intr_block;
/* Interrupt `number` with the registers of intr_block (AX BX CX DX SI DI,
 * then ES, DS and BP), its results and the carry flag (cflag) back there. On
 * the host the emulated PC's services answer; on DOS the real int n. */
void intr_call(uint8_t number);

/* port_write writes a byte to a port; port_read reads one, the byte in the
 * low half and the upper half 0. The host answers as for outportb. */
void port_write(uint16_t port, uint8_t value);
uint16_t port_read(uint16_t port); /* the byte read, upper half 0 */

#ifdef __cplusplus
}

#include "platform/interrupt_result.h"
#include "platform/register_copy.h"

namespace platform {

// Only AX is loaded: the other registers still hold the previous call's results.
inline interrupt_result interrupt_ax(uint8_t number, uint16_t ax) {
    intr_block.ax = ax;
    intr_call(number);
    return {intr_block.ax, intr_block.bx, intr_block.cx, intr_block.dx};
}

// The whole block is loaded.
inline void interrupt_call(uint8_t number, interrupt_registers& r) {
    intr_block = {};
    copy_service_registers(intr_block, r);
    intr_call(number);
    copy_service_registers(r, intr_block);
    r.carry = intr_block.cflag != 0;
}

// port_out and port_in: the library's one name for a port access on every target.
inline void port_out(uint16_t port, uint8_t value) { port_write(port, value); }
inline uint8_t port_in(uint16_t port) { return uint8_t(port_read(port)); }

}  // namespace platform
#endif
#endif
