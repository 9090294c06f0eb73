/*
 * Runs an interrupt on the emulated PC from the caller's register block and stores the resulting
 * registers and flags.
 */
#include "emu/machine.h"
#include "platform/host/program_thread.h"
#include "platform/host/register_blocks.h"
#include "platform/registers.h"
#include "platform/target_calls/real_mode_calls.h"

extern "C" void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out) {
    emu::Registers r = platform::registers_of(*in);
    r.flags = in->flags;
    // Comes after the flags are loaded, so cflag decides the carry.
    r.set_carry(in->cflag != 0);
    platform::program_machine().interrupt(number, r);
    platform::store_registers(r, *out);
    out->flags = r.flags;
}
