// The tick clock in real mode (tick_clock_reading.h): the BIOS count straight
// from its segment.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/dos/segment_access.h"
#include "platform/dos/tick_clock_reading.h"
#include "platform/tick_clock.h"

namespace {

platform::tick_clock_state state;

}  // namespace

extern "C" int64_t tick_clock_read(void) {
    platform::tick_reading r;
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    platform::read_counter0(r);
    r.bios = platform::segment_load<uint32_t>(BIOS_DATA_SEGMENT, BDA_TICK_COUNT);
    __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc");
    return state.advance(r);
}
