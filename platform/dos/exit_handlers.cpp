/*
 * Keeps up to 32 exit handlers on a fixed stack, popping each before its call so that it may
 * register more.
 */
#include "platform/dos/exit_handlers.h"

namespace {

constexpr int kMostHandlers = 32;
void (*handlers[kMostHandlers])(void);
int registered;

}  // namespace

extern "C" int atexit(void (*handler)(void)) {
    if (registered == kMostHandlers) return -1;
    handlers[registered++] = handler;
    return 0;
}

extern "C" void dos_run_exit_handlers(void) {
    while (registered > 0) handlers[--registered]();
}
