// Reaching memory from the library: real-mode segment:offset accesses and, on
// protected mode, accesses through the FS segment register. Each platform
// provides the bodies; the platform is chosen once, by the compile definition
// that the target's library carries.
#pragma once

#if defined(GFX13_PLATFORM_HOST)
#include "platform/host/memory.h"
#elif defined(GFX13_PLATFORM_DOS)
#include "platform/dos/memory.h"
#else
#error "no platform: build with one of GFX13_PLATFORM_HOST, GFX13_PLATFORM_DOS"
#endif

// Checked wherever concepts exist (the library is C++20 throughout; a client
// compiled to an older standard includes this unchecked).
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
#include "platform/memory_contract.h"

namespace platform {
struct built_platform;
static_assert(Memory<built_platform>, "the platform's memory header does not provide what platform/memory_contract.h lists");
}  // namespace platform
#endif
