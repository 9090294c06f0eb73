// What compiled C++ calls beside new and delete: the handler of a pure virtual
// call, destructors registered with __cxa_atexit, and the guards of
// function-local statics. DOS programs are single-threaded, so a guard is a
// flag; the DOS toolchain builds without thread-safe statics and registers
// destructors with atexit, but a client built otherwise links too (its
// __cxa_atexit destructors then run together, at the place of the first one
// among the atexit handlers).
#include <stdint.h>

#include "platform/dos/exit_handlers.h"
#include "platform/dos/runtime/fatal_exit.h"

extern "C" {

void* __dso_handle = nullptr;

void __cxa_pure_virtual() { runtime_fatal("pure virtual function called"); }

namespace {

constexpr int kMostDestructors = 32;
struct destructor {
    void (*function)(void*);
    void* object;
};
destructor destructors[kMostDestructors];
int registered;

void run_destructors() {
    while (registered > 0) {
        const destructor& d = destructors[--registered];
        d.function(d.object);
    }
}

}  // namespace

int __cxa_atexit(void (*function)(void*), void* object, void*) {
    if (registered == 0 && atexit(run_destructors) != 0) return -1;
    if (registered == kMostDestructors) return -1;
    destructors[registered++] = {function, object};
    return 0;
}

// The guard's first byte: non-zero once the object is constructed.
int __cxa_guard_acquire(uint64_t* guard) { return *reinterpret_cast<uint8_t*>(guard) == 0 ? 1 : 0; }
void __cxa_guard_release(uint64_t* guard) { *reinterpret_cast<uint8_t*>(guard) = 1; }
void __cxa_guard_abort(uint64_t*) {}
}
