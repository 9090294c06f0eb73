// DOS's memory blocks (interrupt 21h, 48h allocate, 49h free, 4Ah resize) in
// conventional memory, kept as DOS keeps them: a chain of 16-byte memory
// control blocks, each in the paragraph before its block. A block is 'M' when
// another follows and 'Z' for the last; its owner is the program segment
// prefix of the program that holds it, 0 when free. The chain lies in the
// machine's memory, so a program that overwrites it breaks it, as on DOS.
//
// At power-on the chain is what a program sees after its start-up has given
// back what it does not use: the program's own 64 KB block (its PSP at
// kProgramSegment) and one free block up to the video memory at A000h. The
// program's environment (what DOSBox's shell gives a program: COMSPEC and
// PATH) has a block of its own just below the chain's first, as the shell's
// blocks lie below a program's; the PSP names it.
#pragma once
#include <cstdint>
#include <optional>

#include "emu/memory.h"
#include "emu/registers.h"

namespace emu {

class DosMemory {
public:
    static constexpr uint16_t kFirstBlock = 0x0100;  // the first control block's segment
    static constexpr uint16_t kProgramSegment = kFirstBlock + 1;
    static constexpr uint16_t kProgramParagraphs = 0x1000;
    static constexpr uint16_t kEnvironmentBlock = 0x00F0;  // its control block; the strings from the next paragraph
    static constexpr uint16_t kEnd = 0xA000;  // conventional memory ends where video memory starts
    static constexpr uint8_t kMiddle = 'M', kLast = 'Z';

    explicit DosMemory(Memory& memory) : memory_(memory) {}

    void reset();

    // AH = 48h, 49h, 4Ah with the registers as DOS takes them; the results and
    // the carry flag as DOS returns them.
    void allocate(Registers& r);
    void free(Registers& r);
    void resize(Registers& r);

private:
    struct Block {
        uint8_t kind;
        uint16_t owner, paragraphs;
    };
    Block block(uint16_t control) const;
    void set_block(uint16_t control, const Block& b);
    bool valid(uint16_t control) const;
    static uint16_t next(uint16_t control, const Block& b) { return uint16_t(control + 1 + b.paragraphs); }
    // Joins the free blocks that follow `control` to it; false if the chain breaks.
    bool join_free_after(uint16_t control);
    // Cuts `control` to `paragraphs` and makes what is left a free block.
    void split(uint16_t control, uint16_t paragraphs);
    enum class Found { yes, no, trashed };
    Found find(uint16_t control) const;
    // Whether `control` is a block of the chain; if not, the error is in `r`.
    bool found_or_failed(uint16_t control, Registers& r) const;
    static void fail(Registers& r, uint16_t code);

    Memory& memory_;
};

}  // namespace emu
