// The frame access of the target being built: the types and inline stores
// through which the library's routines reach the frame buffer.
#pragma once

#if defined(GFX13_TARGET_PM32)
#include "gfx13/access/pm32.h"
#elif defined(GFX13_TARGET_LARGE) || defined(GFX13_TARGET_SMALL)
#include "gfx13/access/real_mode.h"
#elif defined(GFX13_TARGET_INT)
#include "gfx13/access/int.h"
#else
#error "no target: build with one of GFX13_TARGET_PM32, GFX13_TARGET_LARGE, GFX13_TARGET_SMALL, GFX13_TARGET_INT"
#endif
