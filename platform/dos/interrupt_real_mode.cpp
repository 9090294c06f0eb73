// Large and small model: int86_call through the real `int`.
#include "platform/dos/interrupt_call.h"
#include "platform/registers.h"
#include "platform/targets/real_mode.h"

extern "C" void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out) {
    platform::interrupt_frame frame = {in->ax, in->bx, in->cx, in->dx, in->si, in->di, in->flags,
                                       in->bp, in->es, in->ds};
    platform::raise_interrupt(number, frame);
    *out = {frame.ax, frame.bx, frame.cx, frame.dx, frame.si, frame.di,
            uint16_t((frame.flags & platform::kCarryFlag) ? 1 : 0), frame.flags, frame.es, frame.ds, frame.bp};
}
