// The host start-up: boots the emulated PC and does the target's preparation
// before main (on pm32 it makes linear_selector), and undoes it after main.
// Tests call these to start a fresh machine between cases.
#pragma once

namespace platform {

void host_start();  // reset the emulated PC, then the target's start-up
void host_stop();   // the target's end-of-program work

// Per target: what the start-up code prepares and releases.
void target_start();
void target_stop();

// Something that watches the machine from outside for the whole run (the
// display): `start` once the machine has booted, before main, and `stop` at the
// end, before the target's end work. The host platform knows nothing more of
// it. A module registers from a static initialiser of its own: registered
// after the start-up has run, it starts at once.
struct run_observer {
    void (*start)();
    void (*stop)();
};
void set_run_observer(run_observer observer);

}  // namespace platform
