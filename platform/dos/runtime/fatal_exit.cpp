#include "platform/dos/runtime/fatal_exit.h"

#include <stdint.h>

#include "platform/console.h"
#include "pc/constants.h"

namespace {
constexpr int kFaultStatus = 255;
}  // namespace

// int 21h 4Ch directly: in real mode DOS takes it, on pm32 the DPMI host ends
// the program with it.
void runtime_fault_exit() {
    __asm__ __volatile__("int %[dos]" : : [dos] "i"(INT_DOS), "a"(uint32_t((DOS_EXIT << 8) | kFaultStatus)));
    __builtin_unreachable();
}

void runtime_fatal(const char* message) {
    error_printf("%s\n", message);
    runtime_fault_exit();
}

void runtime_fatal(const char* before, unsigned long value, const char* after) {
    error_printf("%s%lu%s\n", before, value, after);
    runtime_fault_exit();
}
