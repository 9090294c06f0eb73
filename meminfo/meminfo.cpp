#include "meminfo/meminfo.h"

#include "pc/constants.h"
#include "platform/target.h"

namespace {

// Bit 7 of the index stays clear, so NMI stays enabled.
uint8_t read_cmos(uint8_t reg) {
    platform::port_out(PORT_CMOS_INDEX, reg);
    return platform::port_in(PORT_CMOS_DATA);
}

}  // namespace

extern "C" uint16_t memory_pages(void) {
    const uint8_t base_low = read_cmos(CMOS_BASE_MEMORY_LOW);
    const uint8_t base_high = read_cmos(CMOS_BASE_MEMORY_HIGH);
    const uint8_t ext_low = read_cmos(CMOS_EXTENDED_MEMORY_LOW);
    const uint8_t ext_high = read_cmos(CMOS_EXTENDED_MEMORY_HIGH);
    const uint16_t base_kb = uint16_t(base_high << 8 | base_low);
    const uint16_t ext_kb = uint16_t(ext_high << 8 | ext_low);
    const uint16_t base_pages = base_kb >> 6;
    const uint16_t ext_pages = ext_kb >> 6;
    // The 384 KB between 640 KB and 1 MB count only when there is memory above it.
    const uint16_t gap_pages = ext_pages != 0 ? 6 : 0;
    return uint16_t(base_pages + ext_pages + gap_pages);
}
