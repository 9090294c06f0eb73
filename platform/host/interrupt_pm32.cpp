#include "emu/machine.h"
#include "platform/host/program_thread.h"
#include "pc/constants.h"
#include "platform/registers.h"
#include "platform/targets/pm32.h"

extern "C" void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs) {
    emu::Registers r;
    r.eax = regs->eax;
    r.ebx = regs->ebx;
    r.ecx = regs->ecx;
    r.edx = regs->edx;
    r.esi = regs->esi;
    r.edi = regs->edi;
    r.ebp = regs->ebp;
    r.flags = regs->flags;
    r.es = regs->es;
    r.ds = regs->ds;
    // Interrupt 31h, function 0300h: BL the interrupt, BH no flags, CX no stack
    // words to copy; ES:EDI would point at the structure on a DOS machine.
    emu::Registers call;
    call.set_ax(DPMI_SIMULATE_REAL_MODE_INTERRUPT);
    call.ebx = number;
    call.set_cx(0);
    platform::program_machine().simulate_real_mode_interrupt(call, r);
    regs->eax = r.eax;
    regs->ebx = r.ebx;
    regs->ecx = r.ecx;
    regs->edx = r.edx;
    regs->esi = r.esi;
    regs->edi = r.edi;
    regs->ebp = r.ebp;
    regs->flags = r.flags;
    regs->es = r.es;
    regs->ds = r.ds;
}
