// The library's interrupt calls on a target whose own call takes a register
// block that the caller fills afresh each time (pm32: the DPMI real-mode call
// structure; large and small: int86_regs, as input and output at once). The
// target names its block and how it is called:
//   struct { using block = ...;
//            static void call(uint8_t number, block&);   // the block in and out
//            static bool carry(const block&); };         // the carry flag it came back with
#pragma once
#include <stdint.h>

#include "platform/interrupt_result.h"
#include "platform/register_copy.h"

namespace platform {

// Every register loaded as given: a block of zeros but for them.
template <class Target>
inline void fresh_block_interrupt_call(uint8_t number, interrupt_registers& r) {
    typename Target::block regs{};
    copy_service_registers(regs, r);
    Target::call(number, regs);
    copy_service_registers(r, regs);
    r.carry = Target::carry(regs);
}

// AX as given, every other register 0; the four general registers back.
template <class Target>
inline interrupt_result fresh_block_interrupt_ax(uint8_t number, uint16_t ax) {
    using namespace register_fields;
    typename Target::block regs{};
    assign(field_ax(regs, 0), ax);
    Target::call(number, regs);
    return {uint16_t(field_ax(regs, 0)), uint16_t(field_bx(regs, 0)), uint16_t(field_cx(regs, 0)),
            uint16_t(field_dx(regs, 0))};
}

}  // namespace platform
