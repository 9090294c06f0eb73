#include "emu/pc_keys.h"

namespace emu {

namespace {

// Characters of scan codes 00h to 39h, unshifted and with Shift; 0 where the
// key has none (Ctrl, the shift keys, Alt).
constexpr char kPlain[] =
    "\0\x1b"
    "1234567890-=\x08\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 ";
constexpr char kShifted[] =
    "\0\x1b"
    "!@#$%^&*()_+\x08\0"
    "QWERTYUIOP{}\r\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0*\0 ";
constexpr unsigned kCharacterKeys = sizeof kPlain - 1;
static_assert(sizeof kPlain == sizeof kShifted && kCharacterKeys == kScanSpace + 1u);

bool letter(char c) { return c >= 'a' && c <= 'z'; }

// F1 to F10 with Shift, Ctrl and Alt have codes of their own; F11 and F12
// (which only the enhanced BIOS knows) likewise.
uint8_t function_key_scan(uint8_t scan, uint8_t shifts) {
    const bool f11_f12 = scan == kScanF11 || scan == kScanF12;
    const uint8_t index = uint8_t(f11_f12 ? scan - kScanF11 : scan - kScanF1);
    if (f11_f12) {
        const uint8_t base = shifts & kAlt ? 0x8B : shifts & kCtrl ? 0x89 : shifts & (kLeftShift | kRightShift) ? 0x87 : 0x85;
        return uint8_t(base + index);
    }
    if (shifts & kAlt) return uint8_t(0x68 + index);
    if (shifts & kCtrl) return uint8_t(0x5E + index);
    if (shifts & (kLeftShift | kRightShift)) return uint8_t(0x54 + index);
    return scan;
}

}  // namespace

uint16_t buffer_word(const Keystroke& k) {
    const auto word = [](uint8_t scan, uint8_t character) { return uint16_t(scan << 8 | character); };
    if (k.grey) return k.scan >= kScanHome && k.scan <= kScanDelete ? word(k.scan, kGreyKeyMark) : 0;
    if ((k.scan >= kScanF1 && k.scan <= kScanF10) || k.scan == kScanF11 || k.scan == kScanF12)
        return word(function_key_scan(k.scan, k.shifts), 0);
    if (k.scan >= kScanHome && k.scan <= kScanDelete) {
        // The keypad: digits and its signs with Num Lock, else the cursor keys.
        constexpr char kNumbers[] = "789-456+1230.";
        const char c = kNumbers[k.scan - kScanHome];
        const bool sign = c == '-' || c == '+';
        return word(k.scan, uint8_t(sign || (k.shifts & kNumLock) ? c : 0));
    }
    if (k.scan == 0 || k.scan >= kCharacterKeys) return 0;
    const char plain = kPlain[k.scan];
    if (plain == 0 && k.scan != kScanTab) return 0;
    if (k.shifts & kAlt) return word(k.scan, 0);
    if (k.shifts & kCtrl) {
        if (letter(plain)) return word(k.scan, uint8_t(plain & 0x1F));
        if (k.scan == kScanEnter) return word(k.scan, '\n');
        return word(k.scan, uint8_t(plain));
    }
    bool shifted = (k.shifts & (kLeftShift | kRightShift)) != 0;
    if (letter(plain) && (k.shifts & kCapsLock)) shifted = !shifted;
    if (k.scan == kScanTab) return word(k.scan, shifted ? 0 : '\t');
    return word(k.scan, uint8_t(shifted ? kShifted[k.scan] : plain));
}

Keystroke key_for_character(char c) {
    if (c == 0) return {};
    for (uint8_t scan = 1; scan < kCharacterKeys; ++scan) {
        if (kPlain[scan] == c) return {scan, false, 0};
        if (kShifted[scan] == c) return {scan, false, kLeftShift};
    }
    return {};
}

}  // namespace emu
