/*
 * Answers the DOS interrupt by switching on AH and leaving the results in the caller's registers.
 * Small services are answered in place, memory calls go to the block list, and whatever the switch
 * does not name is offered to the file services before it is refused. The vector calls work on the
 * table that claim_vector handed over.
 */
#include "emu/dos/dos.h"

#include <cstdio>
#include <cstdlib>

#include "pc/constants.h"

namespace emu {

namespace {
constexpr uint8_t kDosMajor = 5, kDosMinor = 0;
constexpr unsigned kLongestPrint = 0x10000;  // 09h stops at its segment's end
}  // namespace

void Dos::print_string(const Registers& r) {
    std::string text;
    // The offset is cut to 16 bits and wraps within DS, so these steps visit each byte of the
    // segment once and a text without `$` still ends.
    for (unsigned i = 0; i < kLongestPrint; ++i) {
        const char c = char(memory_.load_real(r.ds, uint16_t(r.dx() + i), 1));
        if (c == '$') break;
        text += c;
    }
    if (!text.empty()) console_.write(text);
}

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
    case DOS_PRINT_CHARACTER:
        console_.write(std::string(1, char(r.dl())));
        r.set_al(r.dl());
        break;
    case DOS_PRINT_STRING:
        print_string(r);
        r.set_al('$');
        break;
    case DOS_SET_VECTOR:
        if (vectors_) vectors_->set(r.al(), {r.ds, r.dx()});
        break;
    case DOS_GET_VECTOR:
        if (vectors_) {
            const FarPointer v = vectors_->vector(r.al());
            r.es = v.segment;
            r.set_bx(v.offset);
        }
        break;
    case DOS_GET_PSP_ADDRESS: r.set_bx(DosMemory::kProgramSegment); break;
    // The host program ends as a DOS program would: its exit handlers run
    // and its files are on disk already.
    case DOS_TERMINATE_PROGRAM:
        std::fflush(stdout);
        std::exit(0);
    case DOS_EXIT:
        std::fflush(stdout);
        std::exit(r.al());
    case DOS_GET_VERSION:
        r.set_ax(uint16_t(kDosMinor << 8 | kDosMajor));
        r.set_bx(0);
        r.set_cx(0);
        break;
    default:
        // False also comes back for device control with a subfunction other than 00h, which is why
        // that case is reported by AX, not AH.
        if (files.serve(r)) break;
        not_served(INT_DOS, r.ah() == DOS_IOCTL ? "AX" : "AH", r.ah() == DOS_IOCTL ? r.ax() : r.ah());
        r.set_ax(DOS_ERROR_INVALID_FUNCTION);
        r.set_carry(true);
        break;
    }
}

}  // namespace emu
