/* 16-bit real mode, small model (near data). */
#ifndef GFX13_PLATFORM_TARGETS_SMALL_H
#define GFX13_PLATFORM_TARGETS_SMALL_H
#define GFX13_TARGET_NAME "small"
#include "platform/targets/real_mode.h"
#endif
