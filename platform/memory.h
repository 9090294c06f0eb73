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
