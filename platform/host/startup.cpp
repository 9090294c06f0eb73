#include "platform/host/startup.h"

#include "display/attach.h"
#include "emu/machine.h"
#include "platform/memory.h"

namespace platform {

void host_start() {
    emu::Machine& m = emu::machine();
    m.reset();
    host_memory = {m.memory.bytes(), m.memory.fast_end()};
    target_start();
}

void host_stop() { target_stop(); }

namespace {

// Runs before main and after it returns, as a DOS start-up module would: ahead
// of every client static initialiser (the lowest priority a program may use),
// and so its end runs after the last client destructor and atexit handler.
struct StartUp {
    StartUp() {
        host_start();
        display::attach_from_environment();
    }
    ~StartUp() {
        display::detach();
        host_stop();
    }
};

__attribute__((init_priority(101))) StartUp start_up;

}  // namespace
}  // namespace platform
