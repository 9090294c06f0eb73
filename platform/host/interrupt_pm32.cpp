#include "emu/machine.h"
#include "platform/host/program_thread.h"
#include "pc/constants.h"
#include "platform/register_copy.h"
#include "platform/registers.h"
#include "platform/target_calls/pm32_calls.h"

// The emulated host takes the registers as the DOS host does. Its 0300h
// refuses (8021h): a plain call carries no structure it could reach here.
extern "C" void dpmi_call(struct dpmi_regs* regs) {
    emu::Registers r;
    r.eax = regs->eax;
    r.ebx = regs->ebx;
    r.ecx = regs->ecx;
    r.edx = regs->edx;
    r.esi = regs->esi;
    r.edi = regs->edi;
    platform::program_machine().interrupt(INT_DPMI, r);
    regs->eax = r.eax;
    regs->ebx = r.ebx;
    regs->ecx = r.ecx;
    regs->edx = r.edx;
    regs->esi = r.esi;
    regs->edi = r.edi;
    regs->carry = r.carry() ? 1 : 0;
}

extern "C" void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs) {
    emu::Registers r;
    platform::copy_service_registers(r, *regs);
    r.flags = regs->flags;
    // Interrupt 31h, function 0300h: BL the interrupt, BH no flags, CX no stack
    // words to copy; ES:EDI would point at the structure on a DOS machine.
    emu::Registers call;
    call.set_ax(DPMI_SIMULATE_REAL_MODE_INTERRUPT);
    call.ebx = number;
    call.set_cx(0);
    platform::program_machine().simulate_real_mode_interrupt(call, r);
    platform::copy_service_registers(*regs, r);
    regs->flags = r.flags;
}
