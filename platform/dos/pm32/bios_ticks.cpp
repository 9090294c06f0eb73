// Through GS and linear_selector: FS belongs to the library's frame access.
#include "pc/constants.h"
#include "platform/libc/bios_ticks.h"
#include "platform/target_calls/pm32_calls.h"

uint32_t c_time::bios_ticks() {
    constexpr uint32_t kAt = BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT;
    if (linear_selector == 0) return 0;
    uint32_t count;
    __asm__ __volatile__("movw %w1, %%gs\n\tmovl %%gs:(%2), %0\n\tmovw %w3, %%gs"
                         : "=&r"(count)
                         : "r"(linear_selector), "r"(kAt), "r"(0));
    return count;
}
