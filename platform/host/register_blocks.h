// The word blocks of the real-mode targets (int86_regs, intr_regs) to and from
// the machine's registers: the fields both have, by name.
#pragma once
#include "emu/registers.h"

namespace platform {

template <class Block>
emu::Registers registers_of(const Block& b) {
    emu::Registers r;
    r.eax = b.ax;
    r.ebx = b.bx;
    r.ecx = b.cx;
    r.edx = b.dx;
    r.esi = b.si;
    r.edi = b.di;
    r.ebp = b.bp;
    r.es = b.es;
    r.ds = b.ds;
    return r;
}

// The carry flag goes back too: both blocks have `cflag`.
template <class Block>
void store_registers(const emu::Registers& r, Block& b) {
    b.ax = r.ax();
    b.bx = r.bx();
    b.cx = r.cx();
    b.dx = r.dx();
    b.si = uint16_t(r.esi);
    b.di = uint16_t(r.edi);
    b.bp = uint16_t(r.ebp);
    b.es = r.es;
    b.ds = r.ds;
    b.cflag = r.carry() ? 1 : 0;
}

}  // namespace platform
