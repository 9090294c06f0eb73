// The host's error messages go to the host's standard error.
#include <cstdarg>
#include <cstdio>

#include "platform/console.h"

extern "C" void error_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
