// The library is single-threaded, as a DOS program is: the machine belongs to
// the thread that started it (the start-up, or a test's fresh machine), and
// every call of the library reaches the machine through program_machine(),
// which stops the program with a message naming the misuse when any other
// thread makes it. The check is one comparison where a call enters the
// machine (interrupts, ports, console, FS loads, the checked memory paths),
// never in a plain store. The display's own threads read the machine from
// outside and never come this way.
#pragma once
#include <pthread.h>

#include "emu/machine.h"

namespace platform {

extern pthread_t machine_thread;

// Makes the calling thread the one the machine belongs to.
void claim_machine_for_this_thread();
[[noreturn]] void second_thread_entered();

inline emu::Machine& program_machine() {
    if (!pthread_equal(pthread_self(), machine_thread)) [[unlikely]]
        second_thread_entered();
    return emu::machine();
}

}  // namespace platform
