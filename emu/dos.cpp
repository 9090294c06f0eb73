/*
 * Answers interrupt 21h by the function number in AH, from a single clock reading or through the
 * chain of memory blocks.
 */
#include "emu/dos.h"

#include "pc/constants.h"

namespace emu {

void Dos::int_21(Registers& r) {
    const CivilTime t = clock_.civil();
    switch (r.ah()) {
    case DOS_GET_DATE:
        r.set_cx(t.year);
        r.set_dh_dl(t.month, t.day);
        r.set_al(t.weekday);
        break;
    case DOS_GET_TIME:
        r.set_ch_cl(t.hour, t.minute);
        r.set_dh_dl(t.second, t.hundredths);
        break;
    case DOS_ALLOCATE_MEMORY: blocks.allocate(r); break;
    case DOS_FREE_MEMORY: blocks.free(r); break;
    case DOS_RESIZE_MEMORY: blocks.resize(r); break;
    // A function not listed leaves the registers and carry flag untouched.
    default: break;
    }
}

}  // namespace emu
