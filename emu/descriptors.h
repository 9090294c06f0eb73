// The DPMI host's local descriptor table: data descriptors with a base and a
// limit, handed out as selectors and checked on every access through them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace emu {

struct Descriptor {
    bool used = false;
    uint32_t base = 0;
    uint32_t limit = 0;
};

class DescriptorTable {
public:
    static constexpr unsigned kEntries = 64;

    void reset();

    // The host may be told to refuse, as a host with no free descriptor does.
    void refuse_allocations(bool refuse) { refuse_ = refuse; }

    std::optional<uint16_t> allocate();  // a present read/write data descriptor, base 0, limit 0
    bool free(uint16_t selector);
    bool set_limit(uint16_t selector, uint32_t limit);
    bool set_base(uint16_t selector, uint32_t base);

    // The descriptor of a selector in use, or nullptr (null, unknown or freed).
    const Descriptor* find(uint16_t selector) const;
    unsigned in_use() const;

private:
    Descriptor* entry(uint16_t selector);
    std::array<Descriptor, kEntries> entries_{};
    bool refuse_ = false;
};

// Selectors name LDT entries with requested privilege 3, as DPMI clients see them.
constexpr uint16_t selector_of(unsigned index) { return uint16_t(index << 3 | 7); }

}  // namespace emu
