/* The target being built, chosen by the one compile definition that the
 * target's library carries. Everything that differs per target at the platform
 * level comes from the header included here. */
#ifndef GFX13_PLATFORM_TARGET_H
#define GFX13_PLATFORM_TARGET_H

#if defined(GFX13_TARGET_PM32)
#include "platform/targets/pm32.h"
#elif defined(GFX13_TARGET_LARGE)
#include "platform/targets/large.h"
#elif defined(GFX13_TARGET_SMALL)
#include "platform/targets/small.h"
#elif defined(GFX13_TARGET_INT)
#include "platform/targets/int.h"
#else
#error "no target: build with one of GFX13_TARGET_PM32, GFX13_TARGET_LARGE, GFX13_TARGET_SMALL, GFX13_TARGET_INT"
#endif

#endif
