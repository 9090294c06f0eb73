// Integer-only target: the interrupt call on the program-wide block, and the
// run time's port routines.
#include "platform/bus.h"
#include "platform/dos/interrupt_call.h"
#include "platform/registers.h"
#include "platform/targets/int.h"

extern "C" {

struct intr_regs intr_block;

void intr_call(uint8_t number) {
    platform::interrupt_frame frame = {intr_block.ax, intr_block.bx, intr_block.cx, intr_block.dx, intr_block.si,
                                       intr_block.di, 0, intr_block.bp, intr_block.es, intr_block.ds};
    platform::raise_interrupt(number, frame);
    intr_block = {frame.ax, frame.bx, frame.cx, frame.dx, frame.si, frame.di, frame.es, frame.ds, frame.bp,
                  uint16_t((frame.flags & platform::kCarryFlag) ? 1 : 0)};
}

void port_write(uint16_t port, uint8_t value) { bus_out(port, value); }

uint16_t port_read(uint16_t port) { return bus_in(port); }
}
