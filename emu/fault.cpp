#include "emu/fault.h"

#include <cstdio>
#include <cstdlib>

namespace emu {

namespace {
FaultHook fault_hook = nullptr;
FaultEnding fault_ending = nullptr;
bool ending = false;
}  // namespace

void set_fault_hook(FaultHook hook) { fault_hook = hook; }
void set_fault_ending(FaultEnding e) { fault_ending = e; }
bool ending_on_fault() { return ending; }

void fault(const std::string& what) {
    if (fault_hook) fault_hook(what);
    // A second fault on the way out (the end of the run touching the machine
    // again) only stops the process: the first one was reported.
    if (ending) std::_Exit(kFaultExitStatus);
    ending = true;
    std::fflush(nullptr);
    std::fprintf(stderr, "emulated PC: %s\n", what.c_str());
    std::fflush(stderr);
    if (fault_ending) fault_ending();
    std::fflush(nullptr);
    std::_Exit(kFaultExitStatus);
}

}  // namespace emu
