#include "emu/chips/cmos.h"

#include <unistd.h>

#include "emu/port_bus.h"
#include "pc/constants.h"

namespace emu {

// The index port is only written: a read of 70h finds the open bus.
void Cmos::claim_ports(PortBus& bus) {
    bus.claim(PORT_CMOS_INDEX, nullptr, [this](uint8_t v) { write_70(v); });
    bus.claim(PORT_CMOS_DATA, [this] { return read_71(); }, [this](uint8_t v) { write_71(v); });
}

void Cmos::reset() {
    regs_ = {};
    index_ = 0;
    set_memory_kb(kBaseMemoryKb, host_extended_kb());
}

void Cmos::set_memory_kb(uint16_t base_kb, uint16_t extended_kb) {
    regs_[CMOS_BASE_MEMORY_LOW] = uint8_t(base_kb);
    regs_[CMOS_BASE_MEMORY_HIGH] = uint8_t(base_kb >> 8);
    regs_[CMOS_EXTENDED_MEMORY_LOW] = uint8_t(extended_kb);
    regs_[CMOS_EXTENDED_MEMORY_HIGH] = uint8_t(extended_kb >> 8);
    // The BIOS keeps a second copy of the extended size at 30h/31h.
    regs_[0x30] = uint8_t(extended_kb);
    regs_[0x31] = uint8_t(extended_kb >> 8);
}

uint16_t Cmos::host_extended_kb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return 0;
    return extended_kb_of((unsigned long long)pages * (unsigned long long)page_size);
}

uint16_t Cmos::extended_kb_of(unsigned long long total_bytes) {
    const unsigned long long total_kb = total_bytes / 1024;
    if (total_kb <= 1024) return 0;
    const unsigned long long above = total_kb - 1024;
    return above > 0xFFFF ? uint16_t(0xFFFF) : uint16_t(above);
}

}  // namespace emu
