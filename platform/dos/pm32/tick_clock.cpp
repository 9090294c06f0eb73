// The tick clock on pm32 (tick_clock_reading.h): the BIOS count through the
// linear selector.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/dos/tick_clock_reading.h"
#include "platform/target_calls/pm32_calls.h"
#include "platform/tick_clock.h"

namespace {

constexpr uint32_t kBiosTickCount = BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT;

platform::tick_clock_state state;

uint32_t bios_tick_count() {
    uint32_t count;
    __asm__ __volatile__("movw %w1, %%gs\n\tmovl %%gs:(%2), %0\n\tmovw %w3, %%gs"
                         : "=&r"(count)
                         : "r"(linear_selector), "r"(kBiosTickCount), "r"(0));
    return count;
}

}  // namespace

extern "C" int64_t tick_clock_read(void) {
    platform::tick_reading r;
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    platform::read_counter0(r);
    r.bios = bios_tick_count();
    __asm__ __volatile__("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc");
    return state.advance(r);
}
