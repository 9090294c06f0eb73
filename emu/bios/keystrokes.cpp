#include "emu/bios/keystrokes.h"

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

// The cursor cluster and the keypad, scan codes 47h to 53h: the codes the
// enhanced BIOS gives them with Ctrl and with Alt (the grey keys' Alt codes;
// on the keypad Alt with a digit enters a character code, not a key).
struct CursorCodes {
    uint8_t ctrl, alt;
};
constexpr CursorCodes kCursorCodes[] = {
    {0x77, 0x97},  // 47h Home, keypad 7
    {0x8D, 0x98},  // 48h Up, keypad 8
    {0x84, 0x99},  // 49h PgUp, keypad 9
    {0x8E, 0x4A},  // 4Ah keypad -
    {0x73, 0x9B},  // 4Bh Left, keypad 4
    {0x8F, 0x00},  // 4Ch keypad 5
    {0x74, 0x9D},  // 4Dh Right, keypad 6
    {0x90, 0x4E},  // 4Eh keypad +
    {0x75, 0x9F},  // 4Fh End, keypad 1
    {0x91, 0xA0},  // 50h Down, keypad 2
    {0x76, 0xA1},  // 51h PgDn, keypad 3
    {0x92, 0xA2},  // 52h Ins, keypad 0
    {0x93, 0xA3},  // 53h Del, keypad .
};
static_assert(sizeof kCursorCodes / sizeof kCursorCodes[0] == kScanDelete - kScanHome + 1u);

constexpr uint8_t kScanKeypadStar = SCAN_KEYPAD_STAR, kScanKeypadMinus = SCAN_KEYPAD_MINUS, kScanKeypadPlus = SCAN_KEYPAD_PLUS;

uint16_t word(uint8_t scan, uint8_t character) { return uint16_t(scan << 8 | character); }

uint16_t cursor_word(const Keystroke& k) {
    const CursorCodes codes = kCursorCodes[k.scan - kScanHome];
    const bool sign = k.scan == kScanKeypadMinus || k.scan == kScanKeypadPlus;
    if (k.shifts & kAlt) {
        if (k.grey) return word(codes.alt, 0);
        return sign ? word(k.scan, 0) : 0;  // a digit: the start of a character code
    }
    if (k.shifts & kCtrl) return word(codes.ctrl, k.grey ? kGreyKeyMark : 0);
    if (k.grey) return word(k.scan, kGreyKeyMark);
    // The keypad: digits and its signs with Num Lock (Shift turns it round),
    // else the cursor keys.
    constexpr char kNumbers[] = "789-456+1230.";
    const char c = kNumbers[k.scan - kScanHome];
    const bool shifted = (k.shifts & (kLeftShift | kRightShift)) != 0;
    const bool numbers = ((k.shifts & kNumLock) != 0) != shifted;
    return word(k.scan, uint8_t(sign || numbers ? c : 0));
}

// Alt with a key of the main block: the digit row and its two signs have
// codes of their own (78h to 83h), Tab A5h, Space stays a space; the rest
// give their scan code with no character.
uint16_t alt_word(uint8_t scan) {
    if (scan >= 0x02 && scan <= 0x0D) return word(uint8_t(0x78 + scan - 0x02), 0);
    if (scan == kScanTab) return word(0xA5, 0);
    if (scan == kScanSpace) return word(scan, ' ');
    return word(scan, 0);
}

// Ctrl with a key of the main block: the letters their control codes, and
// the few other keys that have one; the rest store nothing.
uint16_t ctrl_word(uint8_t scan, char plain) {
    if (letter(plain)) return word(scan, uint8_t(plain & 0x1F));
    switch (plain) {
    case '2': return word(scan, 0x00);
    case '6': return word(scan, 0x1E);
    case '-': return word(scan, 0x1F);
    case '[': return word(scan, 0x1B);
    case ']': return word(scan, 0x1D);
    case '\\': return word(scan, 0x1C);
    case '\x1b': return word(scan, 0x1B);
    case ' ': return word(scan, ' ');
    case '\r': return word(scan, '\n');
    case '\x08': return word(scan, 0x7F);
    case '\t': return word(0x94, 0);
    case '*': return word(0x96, 0);
    default: return 0;
    }
}

}  // namespace

uint16_t buffer_word(const Keystroke& k) {
    if (k.scan >= kScanHome && k.scan <= kScanDelete) return cursor_word(k);
    if (k.grey) return 0;
    if ((k.scan >= kScanF1 && k.scan <= kScanF10) || k.scan == kScanF11 || k.scan == kScanF12)
        return word(function_key_scan(k.scan, k.shifts), 0);
    if (k.scan == 0 || k.scan >= kCharacterKeys) return 0;
    const char plain = kPlain[k.scan];
    if (plain == 0 && k.scan != kScanTab) return 0;
    if (k.shifts & kAlt) return k.scan == kScanKeypadStar ? word(k.scan, 0) : alt_word(k.scan);
    if (k.shifts & kCtrl) return ctrl_word(k.scan, plain);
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
