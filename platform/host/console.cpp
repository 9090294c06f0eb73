// The host's console: formatted output goes to the emulated PC's text console.
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "emu/machine.h"
#include "platform/host/program_thread.h"

extern "C" void console_printf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n > 0) platform::program_machine().console.write(std::string(text, size_t(n) < sizeof text ? size_t(n) : sizeof text - 1));
}
