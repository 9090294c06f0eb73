// The host's console: formatted output goes to the emulated PC's text console,
// formatted by the same code as on DOS, streamed in pieces.
#include "platform/console.h"

#include <cstdarg>
#include <string>

#include "emu/machine.h"
#include "platform/format/format.h"
#include "platform/host/program_thread.h"

namespace {

// The text goes to the console a piece at a time, so that a text of any
// length (a width of a billion) needs no more memory than a piece.
struct console_pieces {
    std::string piece;
    void flush() {
        if (!piece.empty()) platform::program_machine().console.write(piece);
        piece.clear();
    }
};
constexpr size_t kPiece = 4096;

void append(void* context, const char* text, unsigned length) {
    auto& out = *static_cast<console_pieces*>(context);
    out.piece.append(text, length);
    if (out.piece.size() >= kPiece) out.flush();
}

}  // namespace

extern "C" void console_printf(const char* format, ...) {
    if (c_library_flush_output) c_library_flush_output();
    console_pieces out;
    out.piece.reserve(kPiece + 64);
    va_list args;
    va_start(args, format);
    format_to(append, &out, format, args);
    va_end(args);
    out.flush();
}
