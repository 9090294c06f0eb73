// abort, and the failed assert that calls it: the program ends with a message
// on standard error and exit status 255, as on a fault. The assert message has
// the C library's form, without the program's name.
#include "platform/console.h"
#include "platform/dos/runtime/fatal_exit.h"

extern "C" {

void abort() { runtime_fatal("abort called"); }

void __assert_fail(const char* assertion, const char* file, unsigned line, const char* function) {
    error_printf("%s:%u: %s: Assertion `%s' failed.\n", file, line, function, assertion);
    runtime_fault_exit();
}
}
