// A fault of the emulated PC: the program did something the machine refuses
// (an access through a null or unknown selector, past a segment limit, or to
// memory the machine does not have). As on a real machine without a handler,
// the program stops; here with a message naming the fault and status 3. What
// it had done is kept: every open stream is flushed and the end of the run
// (the screenshot of the frame as it stands, the window closed) is done
// before the process ends.
#pragma once
#include <string>

namespace emu {

constexpr int kFaultExitStatus = 3;

[[noreturn]] void fault(const std::string& what);

// A host tool may be told of a fault first: the fuzzer aborts there, so that it
// keeps the input that faulted. If the hook returns, the program stops as above.
using FaultHook = void (*)(const std::string& what);
void set_fault_hook(FaultHook hook);

// What the host start-up does at the end of a run, done once more when a fault
// ends it instead (set by the start-up; nothing by default).
using FaultEnding = void (*)();
void set_fault_ending(FaultEnding ending);

// true once a fault is ending the program: whatever waits for a user at the
// end (a window left open) does not wait.
bool ending_on_fault();

}  // namespace emu
