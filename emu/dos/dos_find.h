// DOS's find first and find next (4Eh, 4Fh) and the disk transfer area they
// fill (1Ah sets it, 2Fh tells it). As DOS does, find first leaves in the
// DTA where the search stands, and find next continues from there: the DTA
// is all the state a search has, so a program may run several at once or
// drop one unfinished.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emu/dos/dos_drive.h"
#include "emu/memory.h"
#include "emu/registers.h"

namespace emu {

class DosFind {
public:
    DosFind(Memory& memory, const DosDrive& drive) : memory_(memory), drive_(drive) {}
    // The DTA at its start-up place, PSP:0080h.
    void reset();
    void set_dta(uint16_t segment, uint16_t offset) {
        dta_segment_ = segment;
        dta_offset_ = offset;
    }
    uint16_t dta_segment() const { return dta_segment_; }
    uint16_t dta_offset() const { return dta_offset_; }

    // `name`: a folder and a pattern (`*`, `?`); CX the attributes searched.
    void first(Registers& r, const std::string& name);
    void next(Registers& r);

private:
    // Fills the DTA with the next match at or after `index` in `folder`.
    void from(Registers& r, uint16_t folder, uint16_t index);
    void copy_out(uint16_t segment, uint16_t offset, const uint8_t* bytes, uint32_t count);
    void copy_in(uint16_t segment, uint16_t offset, uint8_t* bytes, uint32_t count) const;

    Memory& memory_;
    const DosDrive& drive_;
    uint16_t dta_segment_ = 0, dta_offset_ = 0;
    // The host folders searched, by the number find first leaves in the DTA.
    std::vector<std::string> searched_;
};

}  // namespace emu
