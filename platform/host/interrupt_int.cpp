/*
 * Runs interrupts and port accesses on the emulated PC; callers load intr_block, call intr_call,
 * then read the results from the same block.
 */
#include "emu/machine.h"
#include "platform/registers.h"
#include "platform/targets/int.h"

extern "C" {

struct intr_regs intr_block;

void intr_call(uint8_t number) {
    emu::Registers r;
    r.eax = intr_block.ax;
    r.ebx = intr_block.bx;
    r.ecx = intr_block.cx;
    r.edx = intr_block.dx;
    r.esi = intr_block.si;
    r.edi = intr_block.di;
    r.ebp = intr_block.bp;
    r.es = intr_block.es;
    r.ds = intr_block.ds;
    emu::machine().interrupt(number, r);
    intr_block.ax = r.ax();
    intr_block.bx = r.bx();
    intr_block.cx = r.cx();
    intr_block.dx = r.dx();
    // Only the low 16 bits return: an ESI of 12345h is stored as 2345h.
    intr_block.si = uint16_t(r.esi);
    intr_block.di = uint16_t(r.edi);
    intr_block.bp = uint16_t(r.ebp);
    intr_block.es = r.es;
    intr_block.ds = r.ds;
    // Carry is the one flag handed back, as 0 or 1.
    intr_block.cflag = r.carry() ? 1 : 0;
}

void port_write(uint16_t port, uint8_t value) { emu::machine().ports.out(port, value); }

uint16_t port_read(uint16_t port) { return emu::machine().ports.in(port); }
}
