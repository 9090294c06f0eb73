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

}  // namespace platform
