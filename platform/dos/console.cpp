// The console on DOS: the text is formatted here and written to standard
// output, or for error messages to standard error, through DOS.
#include "platform/console.h"

#include <stdarg.h>

#include "platform/dos/dos_write.h"
#include "platform/format/format.h"

namespace {

void to_handle(void* handle, const char* text, unsigned length) {
    dos_write_text(uint16_t(reinterpret_cast<uintptr_t>(handle)), text, length);
}

void print(uint16_t handle, const char* format, va_list args) {
    if (c_library_flush_output) c_library_flush_output();
    format_to(to_handle, reinterpret_cast<void*>(uintptr_t(handle)), format, args);
}

}  // namespace

extern "C" void console_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(DOS_STANDARD_OUTPUT, format, args);
    va_end(args);
}

extern "C" void error_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(DOS_STANDARD_ERROR, format, args);
    va_end(args);
}
