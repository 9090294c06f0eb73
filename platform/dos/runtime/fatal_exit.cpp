#include "platform/dos/runtime/fatal_exit.h"

#include <stdint.h>

#include "platform/console.h"
#include "platform/dos/dos_exit.h"

namespace {
constexpr int kFaultStatus = 255;
}  // namespace

// DOS's exit directly, past the exit handlers and destructors of a program
// that can no longer be trusted to run them.
void runtime_fault_exit() { platform::dos_exit(kFaultStatus); }

void runtime_fatal(const char* message) {
    error_printf("%s\n", message);
    runtime_fault_exit();
}

void runtime_fatal(const char* before, unsigned long value, const char* after) {
    error_printf("%s%lu%s\n", before, value, after);
    runtime_fault_exit();
}

void runtime_fatal_at(const char* before, const void* address, const char* after) {
    error_printf("%s%08lXh%s\n", before, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address)), after);
    runtime_fault_exit();
}
