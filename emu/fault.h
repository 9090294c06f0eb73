// A fault of the emulated PC: the program did something the machine refuses
// (an access through a null or unknown selector, past a segment limit, or to
// memory the machine does not have). As on a real machine without a handler,
// the program stops; here with a message naming the fault and status 3.
#pragma once
#include <string>

namespace emu {

constexpr int kFaultExitStatus = 3;

[[noreturn]] void fault(const std::string& what);

// A host tool may be told of a fault first: the fuzzer aborts there, so that it
// keeps the input that faulted. If the hook returns, the program stops as above.
using FaultHook = void (*)(const std::string& what);
void set_fault_hook(FaultHook hook);

}  // namespace emu
