#include "emu/bios/keyboard_interrupt.h"

#include "emu/bios/keystrokes.h"

namespace emu {

namespace {

constexpr uint8_t kLastWasE0 = 0x02;
// Codes that are the keyboard's answers, not keys. (Its self-test's AAh is
// also left Shift's break code, and is taken as that, as the BIOS takes it.)

struct ShiftKey {
    uint8_t scan, flag;
    bool toggles;
};
constexpr ShiftKey kShiftKeys[] = {
    {SCAN_LEFT_SHIFT, kLeftShift, false}, {SCAN_RIGHT_SHIFT, kRightShift, false}, {SCAN_CTRL, kCtrl, false},
    {SCAN_ALT, kAlt, false},             {SCAN_CAPS_LOCK, kCapsLock, true},     {SCAN_NUM_LOCK, kNumLock, true},
    {SCAN_SCROLL_LOCK, kScrollLock, true},
};

}  // namespace

void BiosKeyboardInterrupt::handle(uint8_t code) {
    take(code);
    pics_.master.write_command(PIC_END_OF_INTERRUPT);
}

void BiosKeyboardInterrupt::take(uint8_t code) {
    if (code == KEYBOARD_CODE_EXTENDED) {
        set_flags3(uint8_t(flags3() | kLastWasE0));
        return;
    }
    if (code == KEYBOARD_OVERRUN || code == KEYBOARD_ERROR || code == KEYBOARD_CODE_PAUSE || code == KEYBOARD_ECHO ||
        code == KEYBOARD_ACKNOWLEDGE)
        return;
    const bool grey = (flags3() & kLastWasE0) != 0;
    set_flags3(uint8_t(flags3() & ~kLastWasE0));
    const bool released = (code & KEYBOARD_CODE_BREAK) != 0;
    const uint8_t scan = code & uint8_t(~KEYBOARD_CODE_BREAK);
    for (const ShiftKey& s : kShiftKeys) {
        if (s.scan != scan) continue;
        // E0h 2Ah and E0h 36h are the keyboard's fake shifts around grey keys.
        if (grey && (scan == SCAN_LEFT_SHIFT || scan == SCAN_RIGHT_SHIFT)) return;
        uint8_t flags = bios_.shift_flags();
        if (s.toggles)
            flags = released ? flags : uint8_t(flags ^ s.flag);
        else
            flags = released ? uint8_t(flags & ~s.flag) : uint8_t(flags | s.flag);
        bios_.set_shift_flags(flags);
        return;
    }
    if (released) return;
    if (scan == kScanInsert) bios_.set_shift_flags(uint8_t(bios_.shift_flags() ^ kInsert));
    const uint8_t held = bios_.shift_flags() & (kLeftShift | kRightShift | kCtrl | kAlt);
    bios_.type(Keystroke{scan, grey, held});
}

}  // namespace emu
