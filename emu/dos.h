// Interrupt 21h, DOS: the date (2Ah) and time of day (2Ch) from the machine
// clock, and the memory blocks of conventional memory (48h, 49h, 4Ah).
#pragma once
#include "emu/clock.h"
#include "emu/dos_memory.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class Dos {
public:
    Dos(const Clock& clock, Memory& memory) : blocks(memory), clock_(clock) {}
    void reset() { blocks.reset(); }
    void int_21(Registers& r);
    // Where DOS's code sits; interrupt 21h leads there.
    static constexpr FarPointer kEntry = {0x0070, 0x0000};
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_DOS, kEntry, [this](Registers& r) { int_21(r); });
    }

    DosMemory blocks;

private:
    const Clock& clock_;
};

}  // namespace emu
