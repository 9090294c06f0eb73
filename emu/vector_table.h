// The real-mode interrupt vector table at 0000:0000: 256 far pointers, one per
// interrupt. On reset the vectors of the services this PC has (video BIOS 10h,
// keyboard BIOS 16h, DOS 21h, DPMI host 31h, mouse driver 33h) lead to entry points in the BIOS
// and DOS areas of memory, and every other vector to a single IRET in the
// BIOS, as a PC leaves a vector nobody took. A program that inspects a vector
// before calling it (as careful DOS programs do for the mouse driver) sees
// what it would see on such a PC.
//
// The services themselves are modelled above the instruction level; an entry
// point holds STI, IRET (FBh CFh), code that is not a bare IRET.
#pragma once
#include <cstdint>

#include "emu/memory.h"

namespace emu {

struct FarPointer {
    uint16_t segment, offset;
    bool operator==(const FarPointer&) const = default;
};

class VectorTable {
public:
    static constexpr uint8_t kIret = 0xCF, kSti = 0xFB;
    static constexpr FarPointer kIretEntry = {0xF000, 0xFF53};  // the BIOS's dummy handler
    static constexpr FarPointer kVideoEntry = {0xF000, 0xF065};
    static constexpr FarPointer kKeyboardEntry = {0xF000, 0xE82E};
    static constexpr FarPointer kDosEntry = {0x0070, 0x0000};
    static constexpr FarPointer kDpmiEntry = {0x0070, 0x0010};
    static constexpr FarPointer kMouseEntry = {0x0070, 0x0020};

    explicit VectorTable(Memory& memory) : memory_(memory) {}

    // The power-on table: services at their entries, the mouse driver included.
    void reset();

    FarPointer vector(uint8_t number) const;
    void set(uint8_t number, FarPointer to);

private:
    void put_entry(FarPointer at, bool service);
    Memory& memory_;
};

}  // namespace emu
