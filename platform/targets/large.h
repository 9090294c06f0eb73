/* 16-bit real mode, large model (far data). */
#ifndef GFX13_PLATFORM_TARGETS_LARGE_H
#define GFX13_PLATFORM_TARGETS_LARGE_H
#define GFX13_TARGET_NAME "large"
#include "platform/targets/real_mode.h"
#endif
