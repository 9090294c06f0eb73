// The host's console: formatted output goes to the emulated PC's text console,
// formatted by the same code as on DOS.
#include "platform/console.h"

#include <cstdarg>
#include <string>

#include "emu/machine.h"
#include "platform/format/format.h"
#include "platform/host/program_thread.h"

namespace {

void append(void* context, const char* text, unsigned length) { static_cast<std::string*>(context)->append(text, length); }

}  // namespace

extern "C" void console_printf(const char* format, ...) {
    if (c_library_flush_output) c_library_flush_output();
    std::string text;
    va_list args;
    va_start(args, format);
    format_to(append, &text, format, args);
    va_end(args);
    if (!text.empty()) platform::program_machine().console.write(text);
}
