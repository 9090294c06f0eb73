// The program the pm32 start-up benchmark starts (startup_launcher.cpp): its
// main reads the tick clock first of all and writes the reading to the
// real-mode address its argument names ("SSSS:OOOO", hexadecimal), the
// launcher's mailbox, through linear_selector.
#include <stdint.h>

#include "platform/target_calls/pm32_calls.h"
#include "platform/tick_clock.h"

namespace {

bool parse_hex(const char*& text, uint32_t& value) {
    value = 0;
    int digits = 0;
    for (;; ++text, ++digits) {
        const char c = *text;
        if (c >= '0' && c <= '9') value = value << 4 | uint32_t(c - '0');
        else if (c >= 'A' && c <= 'F') value = value << 4 | uint32_t(c - 'A' + 10);
        else break;
    }
    return digits == 4;
}

void store_linear(uint32_t address, uint32_t value) {
    __asm__ __volatile__("movw %w0, %%gs\n\tmovl %1, %%gs:(%2)\n\tmovw %w3, %%gs"
                         :
                         : "r"(linear_selector), "r"(value), "r"(address), "r"(0)
                         : "memory");
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t reached = tick_clock_read();
    if (argc != 2 || linear_selector == 0) return 1;
    const char* text = argv[1];
    uint32_t segment, offset;
    if (!parse_hex(text, segment) || *text++ != ':' || !parse_hex(text, offset) || *text != 0) return 1;
    const uint32_t address = segment * 16 + offset;
    store_linear(address, uint32_t(uint64_t(reached)));
    store_linear(address + 4, uint32_t(uint64_t(reached) >> 32));
    return 0;
}
