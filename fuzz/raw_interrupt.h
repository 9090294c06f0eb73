// A software interrupt issued the way the target's program issues it, with
// every register of the target's block taken from the fuzzer's input: DPMI
// 0300h with a real-mode structure (pm32; interrupt 31h itself is the DPMI
// host's own, called in protected mode), the in/out block call (large,
// small), or the program-wide block (int).
#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "emu/machine.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace fuzz {

// DOS functions whose effects reach past what the model follows: the file
// services (the host's disk, and standard input, for which a read of handle 0
// waits), the program's end, the console output (drawn into the frame in mode
// 13h) and setting a vector. Their own tests cover them; a raw call of one is
// made a call of the date instead.
inline uint32_t without_file_service(uint8_t number, uint32_t eax) {
    const uint8_t function = uint8_t(eax >> 8);
    const bool outside_the_model = emu::DosFiles::serves(function) || function == DOS_EXIT ||
                                   function == DOS_TERMINATE_PROGRAM || function == DOS_PRINT_CHARACTER ||
                                   function == DOS_PRINT_STRING || function == DOS_SET_VECTOR;
    if (number == INT_DOS && outside_the_model) return (eax & 0xFFFF00FFu) | DOS_GET_DATE << 8;
    return eax;
}

// The registers an interrupt is handed, as far as a service reads them.
struct RawCall {
    uint8_t number;
    uint16_t ax, bx, cx, dx;
};

#if GFX13_PROTECTED_MODE
inline RawCall raw_interrupt(uint8_t number, FuzzedDataProvider& in) {
    if (number == INT_DPMI) {
        emu::Registers r;
        r.eax = in.ConsumeIntegral<uint32_t>();
        r.ebx = in.ConsumeIntegral<uint32_t>();
        r.ecx = in.ConsumeIntegral<uint32_t>();
        r.edx = in.ConsumeIntegral<uint32_t>();
        r.esi = in.ConsumeIntegral<uint32_t>();
        r.edi = in.ConsumeIntegral<uint32_t>();
        r.flags = in.ConsumeIntegral<uint16_t>();
        const RawCall call{number, r.ax(), r.bx(), r.cx(), r.dx()};
        // Freeing linear_selector or changing its limit or base takes the
        // frame away from the library: a fault the program asked for, not one
        // to find.
        const bool touches_frame_selector = (r.ax() == DPMI_FREE_DESCRIPTOR || r.ax() == DPMI_SET_SEGMENT_LIMIT ||
                                             r.ax() == DPMI_SET_SEGMENT_BASE) &&
                                            (r.bx() >> 3) == (linear_selector >> 3);
        if (!touches_frame_selector) emu::machine().interrupt(INT_DPMI, r);
        return call;
    }
    rm_call_regs regs{};
    regs.edi = in.ConsumeIntegral<uint32_t>();
    regs.esi = in.ConsumeIntegral<uint32_t>();
    regs.ebp = in.ConsumeIntegral<uint32_t>();
    regs.ebx = in.ConsumeIntegral<uint32_t>();
    regs.edx = in.ConsumeIntegral<uint32_t>();
    regs.ecx = in.ConsumeIntegral<uint32_t>();
    regs.eax = without_file_service(number, in.ConsumeIntegral<uint32_t>());
    regs.flags = in.ConsumeIntegral<uint16_t>();
    regs.es = in.ConsumeIntegral<uint16_t>();
    regs.ds = in.ConsumeIntegral<uint16_t>();
    const RawCall call{number, uint16_t(regs.eax), uint16_t(regs.ebx), uint16_t(regs.ecx), uint16_t(regs.edx)};
    dpmi_simulate_interrupt(number, &regs);
    return call;
}
#elif GFX13_SPLIT_FAR_ADDRESS
inline RawCall raw_interrupt(uint8_t number, FuzzedDataProvider& in) {
    intr_block.ax = uint16_t(without_file_service(number, in.ConsumeIntegral<uint16_t>()));
    intr_block.bx = in.ConsumeIntegral<uint16_t>();
    intr_block.cx = in.ConsumeIntegral<uint16_t>();
    intr_block.dx = in.ConsumeIntegral<uint16_t>();
    intr_block.si = in.ConsumeIntegral<uint16_t>();
    intr_block.di = in.ConsumeIntegral<uint16_t>();
    const RawCall call{number, intr_block.ax, intr_block.bx, intr_block.cx, intr_block.dx};
    intr_call(number);
    return call;
}
#else
inline RawCall raw_interrupt(uint8_t number, FuzzedDataProvider& in) {
    int86_regs regs{};
    regs.ax = uint16_t(without_file_service(number, in.ConsumeIntegral<uint16_t>()));
    regs.bx = in.ConsumeIntegral<uint16_t>();
    regs.cx = in.ConsumeIntegral<uint16_t>();
    regs.dx = in.ConsumeIntegral<uint16_t>();
    regs.si = in.ConsumeIntegral<uint16_t>();
    regs.di = in.ConsumeIntegral<uint16_t>();
    regs.cflag = in.ConsumeIntegral<uint16_t>();
    regs.flags = in.ConsumeIntegral<uint16_t>();
    const RawCall call{number, regs.ax, regs.bx, regs.cx, regs.dx};
    int86_regs out{};
    int86_call(number, &regs, &out);
    return call;
}
#endif

}  // namespace fuzz
