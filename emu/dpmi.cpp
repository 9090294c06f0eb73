/*
 * Answers interrupt 31h calls from the registers: the function number in AX picks a descriptor
 * table operation, and carry tells the caller whether it worked.
 */
#include "emu/dpmi.h"

#include "platform/pc_constants.h"

namespace emu {

void Dpmi::fail(Registers& r, uint16_t code) {
    r.set_ax(code);
    r.set_carry(true);
}

void Dpmi::int_31(Registers& r) {
    switch (r.ax()) {
    case DPMI_ALLOCATE_DESCRIPTORS: {
        // Any count but one, zero included, is refused before the table is touched.
        if (r.cx() != 1) return fail(r, DPMI_ERROR_DESCRIPTOR_UNAVAILABLE);
        const auto selector = descriptors_.allocate();
        if (!selector) return fail(r, DPMI_ERROR_DESCRIPTOR_UNAVAILABLE);
        r.set_ax(*selector);
        r.set_carry(false);
        break;
    }
    case DPMI_FREE_DESCRIPTOR:
        if (!descriptors_.free(r.bx())) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
        r.set_carry(false);
        break;
    case DPMI_SET_SEGMENT_LIMIT:
        // CX is the high word: 0001h with DX FFFFh gives 1FFFFh.
        if (!descriptors_.set_limit(r.bx(), uint32_t(r.cx()) << 16 | r.dx()))
            return fail(r, DPMI_ERROR_INVALID_SELECTOR);
        r.set_carry(false);
        break;
    default: break;
    }
}

}  // namespace emu
