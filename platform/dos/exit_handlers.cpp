#include "platform/dos/exit_handlers.h"

#include "platform/dos/dos_exit.h"

namespace {

constexpr int kMostHandlers = 32;
void (*handlers[kMostHandlers])(void);
int registered;
dos_program_end program_end;
bool ending;  // the handlers have begun: the end is under way

}  // namespace

extern "C" int atexit(void (*handler)(void)) {
    if (registered == kMostHandlers) return -1;
    handlers[registered++] = handler;
    return 0;
}

extern "C" void dos_run_exit_handlers(void) {
    ending = true;
    while (registered > 0) handlers[--registered]();
}

extern "C" void dos_set_program_end(dos_program_end end) { program_end = end; }

// exit from a handler or a destructor, once the end is under way, ends the
// program there: its streams written out, nothing run twice. DOS's exit
// gives the vectors back (the start-up hooks it in real mode; on pm32 the
// DPMI host takes it).
extern "C" void exit(int status) {
    if (!ending && program_end != nullptr) program_end(status);
    if (c_library_flush_streams) c_library_flush_streams();
    platform::dos_exit(status);
}
