// The keys held down, from the keyboard's own interrupt: an int 9 handler
// reads each code from port 60h; a make code marks its key held, a break code
// (bit 7 set) lets it go, and a code behind E0h is the grey key of its own,
// KEY_EXTENDED of the code. The BIOS's handler runs after it (the keys still
// reach read_key), unless KEYBOARD_KEEP_FROM_BIOS, when this handler ends the
// interrupt itself. Written once over the interrupt hooks and the ports.

#include "keyboard/keyboard.h"
#include "pc/constants.h"
#include "pc/keys.h"
#include "platform/bus.h"
#include "platform/interrupt.h"

// The C library's atexit, declared here rather than through <stdlib.h>, whose
// long double declarations clang refuses under the integer-only target's
// options (no floating-point registers).
extern "C" int atexit(void (*function)(void));

namespace {

// The keyboard's answers to commands and its error codes: no key.
constexpr uint8_t kOverrun = KEYBOARD_OVERRUN, kEcho = KEYBOARD_ECHO, kResend = KEYBOARD_RESEND, kError = KEYBOARD_ERROR;
// Pause sends E1h 1Dh 45h E1h 9Dh C5h and no break of its own: none of it is held.
constexpr uint8_t kPausePrefix = KEYBOARD_CODE_PAUSE, kPauseTail = 2;
// The keyboard wraps grey keys in make and break codes of a shift (E0h 2Ah,
// E0h 36h) when a shift key is down: not keys of their own.
constexpr uint8_t kLeftShift = SCAN_LEFT_SHIFT, kRightShift = SCAN_RIGHT_SHIFT;

volatile uint8_t held[256];
volatile bool extended = false;
volatile uint8_t pause_left = 0;
bool installed = false, end_registered = false;

void take(uint8_t code) {
    if (pause_left > 0) {
        pause_left = uint8_t(pause_left - 1);
        return;
    }
    if (code == KEYBOARD_CODE_EXTENDED) {
        extended = true;
        return;
    }
    if (code == kPausePrefix) {
        pause_left = kPauseTail;
        return;
    }
    // (The keyboard's self-test answer, AAh, is left Shift's break code too: taken as that.)
    if (code == kOverrun || code == kEcho || code == kResend || code == kError || code == KEYBOARD_ACKNOWLEDGE) return;
    const bool grey = extended;
    extended = false;
    const uint8_t scan = uint8_t(code & ~KEYBOARD_CODE_BREAK);
    if (grey && (scan == kLeftShift || scan == kRightShift)) return;
    held[grey ? KEY_EXTENDED(scan) : scan] = (code & KEYBOARD_CODE_BREAK) ? 0 : 1;
}

void on_key() { take(bus_in(PORT_KEYBOARD_DATA)); }

void clear_held() {
    for (unsigned i = 0; i < 256; ++i) held[i] = 0;
    extended = false;
    pause_left = 0;
}

void at_end() { keyboard_remove(); }

}  // namespace

extern "C" int keyboard_install(unsigned how) {
    if (installed || (how & ~KEYBOARD_KEEP_FROM_BIOS)) return -1;
    clear_held();
    const unsigned ending = (how & KEYBOARD_KEEP_FROM_BIOS) ? INTERRUPT_END_OF_INTERRUPT : INTERRUPT_CHAIN;
    if (hook_interrupt(INT_KEYBOARD_HARDWARE, on_key, ending) != 0) return -1;
    installed = true;
    if (!end_registered) end_registered = atexit(at_end) == 0;
    return 0;
}

extern "C" void keyboard_remove(void) {
    if (!installed) return;
    unhook_interrupt(INT_KEYBOARD_HARDWARE);
    installed = false;
    clear_held();
}

extern "C" uint8_t key_down(uint8_t key) { return installed ? held[key] : 0; }
