// The console on DOS: the text is formatted here and written to standard
// output, or for error messages to standard error, through DOS.
#include "platform/console.h"

#include <stdarg.h>

#include "platform/dos/dos_write.h"
#include "platform/dos/format.h"

namespace {

void print(uint16_t handle, const char* format, va_list args) {
    char text[512];
    const unsigned length = format_text(text, sizeof text, format, args);
    dos_write_text(handle, text, length < sizeof text ? length : sizeof text - 1);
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
