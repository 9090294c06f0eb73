// The DPMI host's descriptors: data descriptors with a base and a limit,
// handed out as selectors and checked on every access through them. They are
// numbered as the DOS host numbers them: 16 descriptors to hand out, selectors
// 38h, 40h, ... (table index 7 on, privilege 0), after the host's own and the
// program's code (28h) and data (30h).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pc/dpmi_host.h"

namespace emu {

struct Descriptor {
    bool used = false;
    uint32_t base = 0;
    uint32_t limit = 0;
};

class DescriptorTable {
public:
    static constexpr unsigned kFirstSlot = DPMI_HOST_FIRST_SLOT;
    static constexpr unsigned kSlots = DPMI_HOST_SLOT_COUNT;

    void reset();

    // The host may be told to refuse, as a host with no free descriptor does.
    void refuse_allocations(bool refuse) { refuse_ = refuse; }

    // `count` consecutive present read/write data descriptors, base 0, limit 0;
    // the first one's selector.
    std::optional<uint16_t> allocate(unsigned count = 1);
    bool free(uint16_t selector);
    bool set_limit(uint16_t selector, uint32_t limit);
    bool set_base(uint16_t selector, uint32_t base);

    // The descriptor of a selector in use, or nullptr (null, unknown or freed).
    const Descriptor* find(uint16_t selector) const;
    unsigned in_use() const;

private:
    Descriptor* entry(uint16_t selector);
    std::array<Descriptor, kSlots> slots_{};
    bool refuse_ = false;
};

constexpr uint16_t selector_of(unsigned slot) { return uint16_t((DescriptorTable::kFirstSlot + slot) << 3); }

}  // namespace emu
