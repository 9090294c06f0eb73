// The word blocks of the real-mode targets (int86_regs, intr_regs) to and from
// the machine's registers: the fields both have, by name.
#pragma once
#include "emu/registers.h"
#include "platform/register_copy.h"

namespace platform {

template <class Block>
emu::Registers registers_of(const Block& b) {
    emu::Registers r;
    copy_service_registers(r, b);
    return r;
}

// The carry flag goes back too: both blocks have `cflag`.
template <class Block>
void store_registers(const emu::Registers& r, Block& b) {
    copy_service_registers(b, r);
    b.cflag = r.carry() ? 1 : 0;
}

}  // namespace platform
