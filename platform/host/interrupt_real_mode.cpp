#include "emu/machine.h"
#include "platform/registers.h"
#include "platform/targets/real_mode.h"

extern "C" void int86_call(uint8_t number, const struct int86_regs* in, struct int86_regs* out) {
    emu::Registers r;
    r.eax = in->ax;
    r.ebx = in->bx;
    r.ecx = in->cx;
    r.edx = in->dx;
    r.esi = in->si;
    r.edi = in->di;
    r.ebp = in->bp;
    r.es = in->es;
    r.ds = in->ds;
    r.flags = in->flags;
    r.set_carry(in->cflag != 0);
    emu::machine().interrupt(number, r);
    out->ax = r.ax();
    out->bx = r.bx();
    out->cx = r.cx();
    out->dx = r.dx();
    out->si = uint16_t(r.esi);
    out->di = uint16_t(r.edi);
    out->cflag = r.carry() ? 1 : 0;
    out->flags = r.flags;
    out->es = r.es;
    out->ds = r.ds;
    out->bp = uint16_t(r.ebp);
}
