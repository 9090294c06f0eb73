// The keys of a PC keyboard with the US layout, as the BIOS hears them: a
// scan code of set 1 (what the keyboard controller hands the BIOS), whether
// the key is one of the grey keys the enhanced keyboard added (arrows and the
// cluster above them, sent with an E0h prefix), and which shift keys are held.
// From that the BIOS makes the word it stores in its type-ahead buffer: the
// scan code in the high byte, the character in the low byte.
#pragma once
#include <cstdint>

namespace emu {

// Bits of the shift flags byte at 0040:0017.
enum ShiftFlag : uint8_t {
    kRightShift = 0x01,
    kLeftShift = 0x02,
    kCtrl = 0x04,
    kAlt = 0x08,
    kScrollLock = 0x10,
    kNumLock = 0x20,
    kCapsLock = 0x40,
    kInsert = 0x80,
};

// Scan codes of the keys that are not characters.
enum ScanCode : uint8_t {
    kScanEscape = 0x01,
    kScanBackspace = 0x0E,
    kScanTab = 0x0F,
    kScanEnter = 0x1C,
    kScanSpace = 0x39,
    kScanF1 = 0x3B,
    kScanF10 = 0x44,
    kScanHome = 0x47,
    kScanUp = 0x48,
    kScanPageUp = 0x49,
    kScanLeft = 0x4B,
    kScanRight = 0x4D,
    kScanEnd = 0x4F,
    kScanDown = 0x50,
    kScanPageDown = 0x51,
    kScanInsert = 0x52,
    kScanDelete = 0x53,
    kScanF11 = 0x57,
    kScanF12 = 0x58,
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
