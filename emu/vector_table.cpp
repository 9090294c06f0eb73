#include "emu/vector_table.h"

#include "pc/constants.h"

namespace emu {

void VectorTable::put_entry(FarPointer at, bool service) {
    uint8_t* bytes = memory_.bytes();
    if (service) {
        bytes[Memory::linear(at.segment, at.offset)] = kSti;
        bytes[Memory::linear(at.segment, uint16_t(at.offset + 1))] = kIret;
    } else {
        bytes[Memory::linear(at.segment, at.offset)] = kIret;
    }
}

void VectorTable::reset() {
    put_entry(kIretEntry, false);
    for (unsigned n = 0; n < 256; ++n) set(uint8_t(n), kIretEntry);
    const struct { uint8_t number; FarPointer entry; } services[] = {
        {INT_VIDEO_BIOS, kVideoEntry}, {INT_KEYBOARD, kKeyboardEntry}, {INT_DOS, kDosEntry}, {INT_DPMI, kDpmiEntry}, {INT_MOUSE, kMouseEntry}};
    for (const auto& s : services) {
        put_entry(s.entry, true);
        set(s.number, s.entry);
    }
}

FarPointer VectorTable::vector(uint8_t number) const {
    const uint8_t* bytes = memory_.bytes() + 4u * number;
    return {uint16_t(bytes[2] | bytes[3] << 8), uint16_t(bytes[0] | bytes[1] << 8)};
}

void VectorTable::set(uint8_t number, FarPointer to) {
    uint8_t* bytes = memory_.bytes() + 4u * number;
    bytes[0] = uint8_t(to.offset);
    bytes[1] = uint8_t(to.offset >> 8);
    bytes[2] = uint8_t(to.segment);
    bytes[3] = uint8_t(to.segment >> 8);
}

}  // namespace emu
