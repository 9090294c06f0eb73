// Interrupt 21h, DOS: the date (2Ah) and time of day (2Ch) from the machine
// clock, and the memory blocks of conventional memory (48h, 49h, 4Ah).
#pragma once
#include "emu/clock.h"
#include "emu/dos_memory.h"
#include "emu/memory.h"
#include "emu/registers.h"

namespace emu {

class Dos {
public:
    Dos(const Clock& clock, Memory& memory) : blocks(memory), clock_(clock) {}
    void reset() { blocks.reset(); }
    void int_21(Registers& r);

    DosMemory blocks;

private:
    const Clock& clock_;
};

}  // namespace emu
