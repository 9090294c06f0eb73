// Interrupt 21h, DOS: the date (2Ah) and time of day (2Ch) from the machine
// clock, the memory blocks of conventional memory (48h, 49h, 4Ah), the
// console output of 02h and 09h, the version (30h, DOS 5), the vectors (25h
// set, 35h get), the PSP (62h), the program's end (00h, 4Ch: the host
// program exits with the status) and the file services on drive C:
// (emu/dos/dos_files.h). Any other function answers as DOS answers one it does
// not know: carry set, AX = 1.
#pragma once
#include "emu/bios/console.h"
#include "emu/clock.h"
#include "emu/dos/dos_files.h"
#include "emu/dos/dos_memory.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class Dos : public TellsUnserved {
public:
    Dos(const Clock& clock, Memory& memory, Console& console)
        : blocks(memory), files(memory, console), clock_(clock), memory_(memory), console_(console) {}
    void reset() {
        blocks.reset();
        files.reset();
    }
    void int_21(Registers& r);
    // Where DOS's code sits; interrupt 21h leads there.
    static constexpr FarPointer kEntry = {0x0070, 0x0000};
    void claim_vector(VectorTable& vectors) {
        vectors_ = &vectors;
        vectors.install(INT_DOS, kEntry, [this](Registers& r) { int_21(r); });
    }

    DosMemory blocks;
    DosFiles files;

private:
    void print_string(const Registers& r);

    const Clock& clock_;
    Memory& memory_;
    Console& console_;
    VectorTable* vectors_ = nullptr;
};

}  // namespace emu
