// The drawing header declares the library and nothing of the platform: a
// client that includes only gfx13/gfx13.h does not see the interrupt call,
// the ports or the register blocks. Checked when this file compiles.
#include <stdint.h>

#include "gfx13/gfx13.h"

namespace {

// Each entry point is named through a dependent call, so that a name the
// header does not declare makes the check false instead of an error. The
// names cover every target's forms.
template <class Byte>
concept sees_outportb = requires(Byte b) { outportb(b, b); };
template <class Byte>
concept sees_inportb = requires(Byte b) { inportb(b); };
template <class Byte>
concept sees_port_write = requires(Byte b) { port_write(b, b); };
template <class Byte>
concept sees_port_read = requires(Byte b) { port_read(b); };
template <class Byte>
concept sees_intr_call = requires(Byte b) { intr_call(b); };
template <class Byte>
concept sees_int86_call = requires(Byte b) { int86_call(b, nullptr, nullptr); };
template <class Byte>
concept sees_dpmi_simulate_interrupt = requires(Byte b) { dpmi_simulate_interrupt(b, nullptr); };

static_assert(!sees_outportb<uint16_t> && !sees_inportb<uint16_t>, "gfx13.h brings the in-line port routines");
static_assert(!sees_port_write<uint16_t> && !sees_port_read<uint16_t>, "gfx13.h brings the run time's port routines");
static_assert(!sees_intr_call<uint8_t> && !sees_int86_call<uint8_t> && !sees_dpmi_simulate_interrupt<uint8_t>,
              "gfx13.h brings the target's interrupt call");

// What it does declare: the drawing calls, and the facts their declarations
// depend on.
static_assert(requires { set_mode13(); put_pixel(0, 0, 0); draw_text(0, 0, "", 0); });
static_assert(sizeof(GFX13_TARGET_NAME) > 1 && (GFX13_PROTECTED_MODE == 0 || GFX13_PROTECTED_MODE == 1));

}  // namespace
