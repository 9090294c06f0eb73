// The end of a program that cannot go on (no memory for new, a heap in
// disorder): one line on standard error and exit status 255, as a CPU
// exception ends it; no exit handler or destructor runs.
#pragma once

[[noreturn]] void runtime_fatal(const char* message);
// The exit alone, for a caller that has printed its own message.
[[noreturn]] void runtime_fault_exit();
// The line "<before><value><after>", the value in decimal.
[[noreturn]] void runtime_fatal(const char* before, unsigned long value, const char* after);
// The same with an address: eight hexadecimal digits and "h".
[[noreturn]] void runtime_fatal_at(const char* before, const void* address, const char* after);
