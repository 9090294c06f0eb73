// What every target provides to the library and its programs: the facts that
// decide the address form, the interrupt call, the ports, a clock and the
// console. platform/target.h checks the chosen target against Target. (How
// the library reaches memory is the platform's: platform/memory_contract.h.)
#pragma once
#include <cstdint>

#include "platform/calendar_clock.h"
#include "platform/console.h"
#include "platform/contract_terms.h"
#include "platform/interrupt_result.h"
#include "platform/tick_clock.h"

// The facts, as macros because C declarations depend on them:
//   GFX13_TARGET_NAME        the target's key, as the programs print it
//   GFX13_PROTECTED_MODE     1: 32-bit code under DPMI, the frame at a linear address
//   GFX13_SPLIT_FAR_ADDRESS  1: the access operations take segment and offset apart
//   GFX13_HAS_FAR_LONG       1: 32-bit access operations exist
#if !defined(GFX13_TARGET_NAME) || !defined(GFX13_PROTECTED_MODE) || !defined(GFX13_SPLIT_FAR_ADDRESS) || \
    !defined(GFX13_HAS_FAR_LONG)
#error "the target's header leaves a fact undefined: see platform/target_contract.h"
#endif

namespace platform {

// The clock a target's programs time themselves by.
//   protected mode: the PIT input clock as a running count (platform/tick_clock.h)
//   real mode with 32-bit arithmetic: seconds from the DOS calendar (platform/calendar_clock.h)
//   integer only: none of its own; the DOS time of day through interrupt_ax
template <class Checked>
concept TickClock = requires {
    { tick_clock_read() } -> same_type<int64_t>;
};
template <class Checked>
concept CalendarClock = requires {
    { calendar_seconds() } -> same_type<int32_t>;
};
constexpr bool kProtectedMode = GFX13_PROTECTED_MODE != 0;
constexpr bool kHasFarLong = GFX13_HAS_FAR_LONG != 0;
template <class Checked>
concept TargetClock = (kProtectedMode && TickClock<Checked>) || (!kProtectedMode && kHasFarLong && CalendarClock<Checked>) ||
                      (!kProtectedMode && !kHasFarLong);

template <class Checked>
concept Target = TargetClock<Checked> &&
                 requires(argument<uint8_t, Checked> number, argument<uint16_t, Checked> ax,
                          argument<interrupt_registers&, Checked> registers, argument<uint16_t, Checked> port,
                          argument<uint8_t, Checked> value) {
    // A real-mode interrupt with AX loaded; returns the four general
    // registers after it. What the other registers hold going in is the
    // target's own (the int target leaves the previous call's results).
    { interrupt_ax(number, ax) } -> same_type<interrupt_result>;
    // A real-mode interrupt with every register loaded as given, segments
    // included (real-mode segments on every target); `registers` then holds
    // what the service returned and its carry flag.
    { interrupt_call(number, registers) } -> same_type<void>;
    // One byte to and from an I/O port.
    { port_out(port, value) } -> same_type<void>;
    { port_in(port) } -> same_type<uint8_t>;
    // Formatted output to DOS standard output and standard error.
    { console_printf("%u", 0u) } -> same_type<void>;
    { error_printf("%u", 0u) } -> same_type<void>;
};

}  // namespace platform
