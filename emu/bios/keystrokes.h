// The keys of a PC keyboard with the US layout, as the BIOS hears them: a
// scan code of set 1 (what the keyboard controller hands the BIOS), whether
// the key is one of the grey keys the enhanced keyboard added (arrows and the
// cluster above them, sent with an E0h prefix), and which shift keys are held.
// From that the BIOS makes the word it stores in its type-ahead buffer: the
// scan code in the high byte, the character in the low byte.
#pragma once
#include <cstdint>

#include "pc/keys.h"

namespace emu {

// Bits of the shift flags byte at 0040:0017, named for the BIOS's code.
enum ShiftFlag : uint8_t {
    kRightShift = SHIFT_FLAG_RIGHT_SHIFT,
    kLeftShift = SHIFT_FLAG_LEFT_SHIFT,
    kCtrl = SHIFT_FLAG_CTRL,
    kAlt = SHIFT_FLAG_ALT,
    kScrollLock = SHIFT_FLAG_SCROLL_LOCK,
    kNumLock = SHIFT_FLAG_NUM_LOCK,
    kCapsLock = SHIFT_FLAG_CAPS_LOCK,
    kInsert = SHIFT_FLAG_INSERT,
};

// Scan codes of the keys that are not characters, named for the BIOS's code.
enum ScanCode : uint8_t {
    kScanEscape = SCAN_ESCAPE,
    kScanBackspace = SCAN_BACKSPACE,
    kScanTab = SCAN_TAB,
    kScanEnter = SCAN_ENTER,
    kScanSpace = SCAN_SPACE,
    kScanF1 = SCAN_F1,
    kScanF10 = SCAN_F10,
    kScanHome = SCAN_HOME,
    kScanUp = SCAN_UP,
    kScanPageUp = SCAN_PAGE_UP,
    kScanLeft = SCAN_LEFT,
    kScanRight = SCAN_RIGHT,
    kScanEnd = SCAN_END,
    kScanDown = SCAN_DOWN,
    kScanPageDown = SCAN_PAGE_DOWN,
    kScanInsert = SCAN_INSERT,
    kScanDelete = SCAN_DELETE,
    kScanF11 = SCAN_F11,
    kScanF12 = SCAN_F12,
};

// The enhanced BIOS marks a grey key's word with E0h where the character goes;
// the original functions (00h, 01h) hand it over as 00h.
constexpr uint8_t kGreyKeyMark = 0xE0;

struct Keystroke {
    uint8_t scan = 0;
    bool grey = false;
    uint8_t shifts = 0;  // ShiftFlag bits held while the key went down
    bool operator==(const Keystroke&) const = default;
};

// The type-ahead buffer word for a keystroke; 0 for a key the BIOS stores
// nothing for (the shift keys themselves, codes it does not know).
uint16_t buffer_word(const Keystroke& k);

// The key that types character `c` on the US layout (with Shift where it
// needs one); scan 0 if no key does.
Keystroke key_for_character(char c);

}  // namespace emu
