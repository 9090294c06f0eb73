#include "platform/host/startup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/attach.h"
#include "emu/key_script.h"
#include "emu/machine.h"
#include "platform/memory.h"

namespace platform {

namespace {

// GFX13_KEYS: keys typed for the program as it reads them. A key that is not
// understood stops the program before it starts: a script that typed other
// keys than were written would make a run that proves nothing.
void type_scripted_keys(emu::Machine& m) {
    const char* keys = std::getenv("GFX13_KEYS");
    if (!keys) return;
    std::string error;
    if (const auto script = emu::parse_key_script(keys, error)) {
        m.keyboard.script(*script);
        return;
    }
    std::fprintf(stderr, "gfx13: GFX13_KEYS: %s\n", error.c_str());
    std::exit(2);
}

}  // namespace

void host_start() {
    emu::Machine& m = emu::machine();
    m.reset();
    type_scripted_keys(m);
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
