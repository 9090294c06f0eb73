// The host's error messages go to the host's standard error, formatted by the
// same code as on DOS.
#include <cstdarg>
#include <cstdio>

#include "platform/console.h"
#include "platform/format/format.h"

namespace {

void to_standard_error(void*, const char* text, unsigned length) { std::fwrite(text, 1, length, stderr); }

}  // namespace

extern "C" void error_printf(const char* format, ...) {
    if (c_library_flush_output) c_library_flush_output();
    va_list args;
    va_start(args, format);
    format_to(to_standard_error, nullptr, format, args);
    va_end(args);
}
