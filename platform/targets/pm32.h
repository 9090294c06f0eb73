/* 32-bit protected mode under a DPMI host. Interrupts are reflected to real
 * mode by DPMI function 0300h; ports are reached in line. */
#ifndef GFX13_PLATFORM_TARGETS_PM32_H
#define GFX13_PLATFORM_TARGETS_PM32_H
#include <stdint.h>

#include "platform/bus.h"
#include "platform/registers.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The data selector with base 0 and limit 4 GiB through which the frame is
 * reached; made by the start-up code, 0 if it could not be made. */
extern uint16_t linear_selector;

/* DPMI 0300h: simulate real-mode interrupt `number` with `regs`, no stack words. */
void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs);

static inline void outportb(uint16_t port, uint8_t value) { bus_out(port, value); }
static inline uint8_t inportb(uint16_t port) { return bus_in(port); }

#ifdef __cplusplus
}

#include "platform/interrupt_result.h"
#include "platform/register_copy.h"

namespace platform {

inline interrupt_result interrupt_ax(uint8_t number, uint16_t ax) {
    rm_call_regs regs{};
    regs.eax = ax;
    dpmi_simulate_interrupt(number, &regs);
    return {uint16_t(regs.eax), uint16_t(regs.ebx), uint16_t(regs.ecx), uint16_t(regs.edx)};
}

// The segments are real-mode segments: the service runs in real mode.
inline void interrupt_call(uint8_t number, interrupt_registers& r) {
    rm_call_regs regs{};
    copy_service_registers(regs, r);
    dpmi_simulate_interrupt(number, &regs);
    copy_service_registers(r, regs);
    r.carry = (regs.flags & 1) != 0;
}

inline void port_out(uint16_t port, uint8_t value) { outportb(port, value); }
inline uint8_t port_in(uint16_t port) { return inportb(port); }

}  // namespace platform
#endif
#endif
