/*
 * Maps selectors to a fixed array of slots and hands them out in runs of neighbours. Lookup,
 * freeing and both setters go through `entry`, so a selector that is malformed, out of range or
 * not in use changes nothing. Pointers lead into the array itself, so after a free they see a
 * cleared slot.
 */
#include "emu/descriptors.h"

namespace emu {

void DescriptorTable::reset() {
    slots_ = {};
    refuse_ = false;
}

Descriptor* DescriptorTable::entry(uint16_t selector) {
    if ((selector & 7) != 0) return nullptr;  // the host's selectors: table index only
    const unsigned index = selector >> 3;
    if (index < kFirstSlot || index >= kFirstSlot + kSlots || !slots_[index - kFirstSlot].used) return nullptr;
    return &slots_[index - kFirstSlot];
}

const Descriptor* DescriptorTable::find(uint16_t selector) const {
    return const_cast<DescriptorTable*>(this)->entry(selector);
}

std::optional<uint16_t> DescriptorTable::allocate(unsigned count) {
    if (refuse_ || count == 0) return std::nullopt;
    for (unsigned first = 0; first + count <= kSlots; ++first) {
        unsigned free_run = 0;
        while (free_run < count && !slots_[first + free_run].used) ++free_run;
        if (free_run < count) {
            // With two wanted, slot 0 free and slot 1 used, `first` becomes 1 here and the loop's
            // increment makes it 2.
            first += free_run;  // past the slot in use
            continue;
        }
        for (unsigned i = 0; i < count; ++i) slots_[first + i] = Descriptor{true, 0, 0};
        return selector_of(first);
    }
    return std::nullopt;
}

bool DescriptorTable::free(uint16_t selector) {
    Descriptor* d = entry(selector);
    if (!d) return false;
    *d = Descriptor{};
    return true;
}

bool DescriptorTable::set_limit(uint16_t selector, uint32_t limit) {
    Descriptor* d = entry(selector);
    if (!d) return false;
    d->limit = limit;
    return true;
}

bool DescriptorTable::set_base(uint16_t selector, uint32_t base) {
    Descriptor* d = entry(selector);
    if (!d) return false;
    d->base = base;
    return true;
}

unsigned DescriptorTable::in_use() const {
    unsigned n = 0;
    for (const Descriptor& d : slots_) n += d.used;
    return n;
}

}  // namespace emu
