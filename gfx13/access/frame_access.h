// The frame access of the target being built: the types and inline stores
// through which the library's routines reach the frame buffer, checked
// against what every target's access provides.
#pragma once

#include "platform/target_facts.h"

#if GFX13_PROTECTED_MODE
#include "gfx13/access/frame_pm32.h"
#elif GFX13_SPLIT_FAR_ADDRESS
#include "gfx13/access/frame_int.h"
#else
#include "gfx13/access/frame_real_mode.h"
#endif

// Every kind of batch the access hands the routines, checked wherever
// concepts exist (the library is C++20 throughout; a client compiled to an
// older standard includes this unchecked).
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
#include "gfx13/access/frame_access_contract.h"
#if GFX13_PROTECTED_MODE
static_assert(frame::Access<frame::plain_batch> && frame::Access<frame::checked_batch>,
              "the frame access does not provide what gfx13/access/frame_access_contract.h lists");
#else
static_assert(frame::Access<frame::batch>, "the frame access does not provide what gfx13/access/frame_access_contract.h lists");
#endif
#endif
