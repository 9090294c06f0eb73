// The C library's streams written out at the program's end, after the exit
// handlers and the static objects' destructors, which may still write
// (platform/dos/program_run.h).
#include "platform/dos/exit_handlers.h"
#include "platform/libc/stream.h"

extern "C" void dos_flush_streams(void) { c_stdio::flush_all(); }
