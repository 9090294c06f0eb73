#include "platform/host/startup.h"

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

struct observer_state {
    run_observer observer{};
    bool started = false;  // the start-up has run
};
// Constant-initialised, so that it is there for whichever static initialiser
// comes first.
constinit observer_state watching;

}  // namespace

void set_run_observer(run_observer observer) {
    watching.observer = observer;
    if (watching.started && observer.start) observer.start();
}

namespace {

// Runs before main and after it returns, as a DOS start-up module would: ahead
// of every client static initialiser (the lowest priority a program may use),
// and so its end runs after the last client destructor and atexit handler.
struct StartUp {
    StartUp() {
        host_start();
        watching.started = true;
        if (watching.observer.start) watching.observer.start();
    }
    ~StartUp() {
        if (watching.observer.stop) watching.observer.stop();
        host_stop();
    }
};

__attribute__((init_priority(101))) StartUp start_up;

}  // namespace
}  // namespace platform
