// Large and small model: int86_call through the real `int`.
#include "platform/dos/interrupt_call.h"
#include "platform/register_copy.h"
#include "platform/registers.h"
#include "platform/target_calls/real_mode_calls.h"

// Works on a local frame, reading in before the interrupt and writing out after it, so both may
// point to one structure.
extern "C" void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out) {
    platform::interrupt_frame frame{};
    platform::copy_service_registers(frame, *in);
    frame.flags = in->flags;
    platform::raise_interrupt(number, frame);
    platform::copy_service_registers(*out, frame);
    // Reduced to 0 or 1: returned flags 0x0203 give 1, 0x0202 give 0.
    out->cflag = uint16_t((frame.flags & platform::kCarryFlag) ? 1 : 0);
    out->flags = frame.flags;
}
