/* 16-bit real mode with an interrupt call taking input and output blocks and
 * ports reached in line: shared by the large- and small-model targets. */
#ifndef GFX13_PLATFORM_TARGETS_REAL_MODE_H
#define GFX13_PLATFORM_TARGETS_REAL_MODE_H
#include <stdint.h>

#include "platform/bus.h"
#include "platform/registers.h"

#ifdef __cplusplus
extern "C" {
#endif

void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out);

static inline void outportb(uint16_t port, uint8_t value) { bus_out(port, value); }
static inline uint8_t inportb(uint16_t port) { return bus_in(port); }

#ifdef __cplusplus
}

#include "platform/interrupt_result.h"
#include "platform/register_copy.h"

namespace platform {

// One local block serves as input and output.
inline interrupt_result interrupt_ax(uint8_t number, uint16_t ax) {
    int86_regs regs{};
    regs.ax = ax;
    int86_call(number, &regs, &regs);
    return {regs.ax, regs.bx, regs.cx, regs.dx};
}

inline void interrupt_call(uint8_t number, interrupt_registers& r) {
    int86_regs regs{};
    copy_service_registers(regs, r);
    int86_call(number, &regs, &regs);
    copy_service_registers(r, regs);
    r.carry = regs.cflag != 0;
}

inline void port_out(uint16_t port, uint8_t value) { outportb(port, value); }
inline uint8_t port_in(uint16_t port) { return inportb(port); }

}  // namespace platform
#endif
#endif
