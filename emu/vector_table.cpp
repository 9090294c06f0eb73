/*
 * Keeps services in two lists, installed ones that survive reset() and added ones that do not, and
 * finds them by the address a vector holds. The vectors live only in emulated memory, so a program
 * that rewrites one there changes which service is reached.
 */
#include "emu/vector_table.h"

#include <utility>

namespace emu {

void VectorTable::put_entry(FarPointer at, bool service) {
    uint8_t* bytes = memory_.bytes();
    if (service) {
        bytes[Memory::linear(at.segment, at.offset)] = kSti;
        // The second byte's offset wraps within the segment: after FFFFh comes 0000h.
        bytes[Memory::linear(at.segment, uint16_t(at.offset + 1))] = kIret;
    } else {
        bytes[Memory::linear(at.segment, at.offset)] = kIret;
    }
}

// Only records the service; its code bytes and vector appear at the next reset().
void VectorTable::install(uint8_t number, FarPointer entry, Service service) {
    installed_.push_back({number, entry, std::move(service)});
}

void VectorTable::add_entry(FarPointer entry, Service service) {
    // Adding at an occupied entry replaces the earlier added service instead of leaving two.
    remove_entry(entry);
    put_entry(entry, true);
    added_.push_back({0, entry, std::move(service)});
}

void VectorTable::remove_entry(FarPointer entry) {
    for (auto it = added_.begin(); it != added_.end(); ++it)
        if (it->entry == entry) {
            added_.erase(it);
            // Vectors are left alone, so one still leading here now meets a bare IRET.
            put_entry(entry, false);
            return;
        }
}

void VectorTable::reset() {
    added_.clear();
    put_entry(kIretEntry, false);
    // Every vector gets the dummy first; the loop below then overrides those of installed
    // services.
    for (unsigned n = 0; n < 256; ++n) set(uint8_t(n), kIretEntry);
    for (const Installed& s : installed_) {
        put_entry(s.entry, true);
        set(s.number, s.entry);
    }
}

// By address, not by segment and offset: two far pointers to one byte lead to
// the same code.
bool VectorTable::leads_to(uint8_t number, FarPointer entry) const {
    const FarPointer to = vector(number);
    return Memory::linear(to.segment, to.offset) == Memory::linear(entry.segment, entry.offset);
}

const VectorTable::Service* VectorTable::service(uint8_t number) const {
    return service_at(vector(number));
}

// Added services are searched first and win over an installed one at the same address. The pointer
// refers into the lists, so do not keep it across calls that change them.
const VectorTable::Service* VectorTable::service_at(FarPointer entry) const {
    const uint32_t at = Memory::linear(entry.segment, entry.offset);
    for (const std::vector<Installed>* list : {&added_, &installed_})
        for (const Installed& s : *list)
            if (Memory::linear(s.entry.segment, s.entry.offset) == at) return &s.service;
    return nullptr;
}

FarPointer VectorTable::vector(uint8_t number) const {
    // Four bytes per vector, offset before segment: 21h sits at 84h, and 53 FF 00 F0 there reads
    // as F000:FF53.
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
