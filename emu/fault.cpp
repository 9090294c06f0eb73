/*
 * Stops the process on a fault by way of _Exit, so no destructors or atexit handlers run after the
 * message.
 */
#include "emu/fault.h"

#include <cstdio>
#include <cstdlib>

namespace emu {

namespace {
FaultHook fault_hook = nullptr;
}

void set_fault_hook(FaultHook hook) { fault_hook = hook; }

void fault(const std::string& what) {
    if (fault_hook) fault_hook(what);
    std::fflush(stdout);
    std::fprintf(stderr, "emulated PC: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(kFaultExitStatus);
}

}  // namespace emu
