// The host's end of a client's streams: written out by a handler that glibc's
// exit runs after every handler and destructor of the client's and before
// the start-up's own end, which stops the emulated PC the streams write to.
// It is registered from the second initialiser section, just after the
// start-up registered its end from the first (platform/host/startup.cpp),
// and before any client's registration.
#include <cstdlib>

#include "platform/libc/stream.h"

namespace {

void write_out_streams() { c_stdio::flush_all(); }

void register_the_end() { std::atexit(write_out_streams); }

[[gnu::used, gnu::section(".init_array.00001")]] void (*register_the_end_entry)() = register_the_end;

}  // namespace
