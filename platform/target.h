/* What differs per target at the platform level: the interrupt call and the
 * ports, from the header of the target's kind, checked against what every
 * target provides. Programs that call interrupts or reach ports include this;
 * the drawing header does not. */
#ifndef GFX13_PLATFORM_TARGET_H
#define GFX13_PLATFORM_TARGET_H

#include "platform/target_facts.h"

#if GFX13_PROTECTED_MODE
#include "platform/target_calls/pm32_calls.h"
#elif GFX13_SPLIT_FAR_ADDRESS
#include "platform/target_calls/int_calls.h"
#else
#include "platform/target_calls/real_mode_calls.h"
#endif

/* Checked wherever concepts exist: the library is C++20 throughout, and a
 * client compiled to an older standard includes this header unchecked. */
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
#include "platform/target_contract.h"

namespace platform {
struct built_target;
static_assert(Target<built_target>, "the target's header does not provide what platform/target_contract.h lists");
}  // namespace platform
#endif

#endif
