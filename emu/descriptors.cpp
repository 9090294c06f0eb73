#include "emu/descriptors.h"

namespace emu {

void DescriptorTable::reset() {
    entries_ = {};
    refuse_ = false;
}

Descriptor* DescriptorTable::entry(uint16_t selector) {
    if ((selector & 7) != 7) return nullptr;
    unsigned index = selector >> 3;
    if (index == 0 || index >= kEntries || !entries_[index].used) return nullptr;
    return &entries_[index];
}

const Descriptor* DescriptorTable::find(uint16_t selector) const {
    return const_cast<DescriptorTable*>(this)->entry(selector);
}

std::optional<uint16_t> DescriptorTable::allocate() {
    if (refuse_) return std::nullopt;
    for (unsigned i = 1; i < kEntries; ++i) {
        if (!entries_[i].used) {
            entries_[i] = Descriptor{true, 0, 0};
            return selector_of(i);
        }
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
    for (const Descriptor& d : entries_) n += d.used;
    return n;
}

}  // namespace emu
