/* The target being built, chosen by the one compile definition that the
 * target's library carries, and the facts about it on which declarations
 * depend (what each means: platform/target_contract.h). Every other per-target
 * choice is made on these facts. */
#ifndef GFX13_PLATFORM_TARGET_FACTS_H
#define GFX13_PLATFORM_TARGET_FACTS_H

#if defined(GFX13_TARGET_PM32)
#define GFX13_TARGET_NAME "pm32"
#define GFX13_PROTECTED_MODE 1
#define GFX13_SPLIT_FAR_ADDRESS 0
#define GFX13_HAS_FAR_LONG 1
#elif defined(GFX13_TARGET_LARGE)
#define GFX13_TARGET_NAME "large"
#define GFX13_PROTECTED_MODE 0
#define GFX13_SPLIT_FAR_ADDRESS 0
#define GFX13_HAS_FAR_LONG 1
#elif defined(GFX13_TARGET_SMALL)
#define GFX13_TARGET_NAME "small"
#define GFX13_PROTECTED_MODE 0
#define GFX13_SPLIT_FAR_ADDRESS 0
#define GFX13_HAS_FAR_LONG 1
#elif defined(GFX13_TARGET_INT)
#define GFX13_TARGET_NAME "int"
#define GFX13_PROTECTED_MODE 0
#define GFX13_SPLIT_FAR_ADDRESS 1
#define GFX13_HAS_FAR_LONG 0
#else
#error "no target: build with one of GFX13_TARGET_PM32, GFX13_TARGET_LARGE, GFX13_TARGET_SMALL, GFX13_TARGET_INT"
#endif

#endif
