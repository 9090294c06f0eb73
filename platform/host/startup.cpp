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

// Runs before main and after it returns, as a DOS start-up module would.
struct StartUp {
    StartUp() {
        host_start();
        display::attach_from_environment();
    }
    ~StartUp() {
        display::detach();
        host_stop();
    }
} start_up;

}  // namespace
}  // namespace platform
