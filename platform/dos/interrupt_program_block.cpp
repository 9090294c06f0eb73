// Integer-only target: the interrupt call on the program-wide block, and the
// run time's port routines.
#include "platform/bus.h"
#include "platform/dos/interrupt_call.h"
#include "platform/register_copy.h"
#include "platform/registers.h"
#include "platform/target_calls/int_calls.h"

extern "C" {

struct intr_regs intr_block;

void intr_call(uint8_t number) {
    platform::interrupt_frame frame{};
    platform::copy_service_registers(frame, intr_block);
    platform::raise_interrupt(number, frame);
    platform::copy_service_registers(intr_block, frame);
    intr_block.cflag = uint16_t((frame.flags & platform::kCarryFlag) ? 1 : 0);
}

void port_write(uint16_t port, uint8_t value) { bus_out(port, value); }

uint16_t port_read(uint16_t port) { return bus_in(port); }
}
