// Integer-only target: the interrupt call on the program-wide block, and the
// port routines, over the emulated PC.
#include "emu/machine.h"
#include "platform/host/program_thread.h"
#include "platform/host/register_blocks.h"
#include "platform/registers.h"
#include "platform/target_calls/int_calls.h"

extern "C" {

struct intr_regs intr_block;

void intr_call(uint8_t number) {
    emu::Registers r = platform::registers_of(intr_block);
    platform::program_machine().interrupt(number, r);
    platform::store_registers(r, intr_block);
}

void port_write(uint16_t port, uint8_t value) { platform::program_machine().ports.out(port, value); }

uint16_t port_read(uint16_t port) { return platform::program_machine().ports.in(port); }
}
