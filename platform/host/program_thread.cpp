#include "platform/host/program_thread.h"

#include "emu/fault.h"

namespace platform {

// Zero until the start-up claims the machine, which it does before any client
// code runs.
pthread_t machine_thread{};

void claim_machine_for_this_thread() { machine_thread = pthread_self(); }

void second_thread_entered() {
    emu::fault("the library was called from a second thread; it is single-threaded, and only the thread that "
               "started the program (the one that runs main) may call it");
}

}  // namespace platform
