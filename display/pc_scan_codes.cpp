/*
 * Translates SDL key positions and modifier bits into the emulated BIOS's keystrokes and shift
 * flags. A fixed table pairs each supported SDL scancode with a PC scan code, and the lookup adds
 * the flags worked out from the modifiers passed with the key. Nothing is remembered between
 * calls, so both functions depend on their arguments alone.
 */
#include "display/pc_scan_codes.h"

#include <SDL.h>

#include "pc/keys.h"

namespace display {

namespace {

// One row of the table: the host key, the scan code it gives, and whether it belongs to the
// separate cursor block.
struct Place {
    SDL_Scancode sdl;
    uint8_t scan;
    // Tells apart two keys that share a scan code: keypad 7 and Home both give SCAN_HOME, and only
    // Home has this set.
    bool grey;
};

// Shift, Ctrl, Alt and the lock keys have no row, since their state travels in the flags. Keypad
// keys give the same scan code whether Num Lock is on or off; the choice between digit and
// movement is left to whoever reads the keystroke. A host key should appear once only, as the
// lookup stops at its first match.
constexpr Place kPlaces[] = {
    {SDL_SCANCODE_ESCAPE, SCAN_ESCAPE, false}, {SDL_SCANCODE_1, SCAN_1, false},
    {SDL_SCANCODE_2, SCAN_2, false}, {SDL_SCANCODE_3, SCAN_3, false}, {SDL_SCANCODE_4, SCAN_4, false},
    {SDL_SCANCODE_5, SCAN_5, false}, {SDL_SCANCODE_6, SCAN_6, false}, {SDL_SCANCODE_7, SCAN_7, false},
    {SDL_SCANCODE_8, SCAN_8, false}, {SDL_SCANCODE_9, SCAN_9, false}, {SDL_SCANCODE_0, SCAN_0, false},
    {SDL_SCANCODE_MINUS, SCAN_MINUS, false}, {SDL_SCANCODE_EQUALS, SCAN_EQUALS, false},
    {SDL_SCANCODE_BACKSPACE, SCAN_BACKSPACE, false}, {SDL_SCANCODE_TAB, SCAN_TAB, false},
    {SDL_SCANCODE_Q, SCAN_Q, false}, {SDL_SCANCODE_W, SCAN_W, false}, {SDL_SCANCODE_E, SCAN_E, false},
    {SDL_SCANCODE_R, SCAN_R, false}, {SDL_SCANCODE_T, SCAN_T, false}, {SDL_SCANCODE_Y, SCAN_Y, false},
    {SDL_SCANCODE_U, SCAN_U, false}, {SDL_SCANCODE_I, SCAN_I, false}, {SDL_SCANCODE_O, SCAN_O, false},
    {SDL_SCANCODE_P, SCAN_P, false}, {SDL_SCANCODE_LEFTBRACKET, SCAN_LEFT_BRACKET, false},
    {SDL_SCANCODE_RIGHTBRACKET, SCAN_RIGHT_BRACKET, false}, {SDL_SCANCODE_RETURN, SCAN_ENTER, false},
    {SDL_SCANCODE_A, SCAN_A, false}, {SDL_SCANCODE_S, SCAN_S, false}, {SDL_SCANCODE_D, SCAN_D, false},
    {SDL_SCANCODE_F, SCAN_F, false}, {SDL_SCANCODE_G, SCAN_G, false}, {SDL_SCANCODE_H, SCAN_H, false},
    {SDL_SCANCODE_J, SCAN_J, false}, {SDL_SCANCODE_K, SCAN_K, false}, {SDL_SCANCODE_L, SCAN_L, false},
    {SDL_SCANCODE_SEMICOLON, SCAN_SEMICOLON, false}, {SDL_SCANCODE_APOSTROPHE, SCAN_APOSTROPHE, false},
    {SDL_SCANCODE_GRAVE, SCAN_GRAVE, false}, {SDL_SCANCODE_BACKSLASH, SCAN_BACKSLASH, false},
    {SDL_SCANCODE_Z, SCAN_Z, false}, {SDL_SCANCODE_X, SCAN_X, false}, {SDL_SCANCODE_C, SCAN_C, false},
    {SDL_SCANCODE_V, SCAN_V, false}, {SDL_SCANCODE_B, SCAN_B, false}, {SDL_SCANCODE_N, SCAN_N, false},
    {SDL_SCANCODE_M, SCAN_M, false}, {SDL_SCANCODE_COMMA, SCAN_COMMA, false},
    {SDL_SCANCODE_PERIOD, SCAN_PERIOD, false}, {SDL_SCANCODE_SLASH, SCAN_SLASH, false},
    {SDL_SCANCODE_KP_MULTIPLY, SCAN_KEYPAD_STAR, false}, {SDL_SCANCODE_SPACE, SCAN_SPACE, false},
    {SDL_SCANCODE_F1, SCAN_F1, false}, {SDL_SCANCODE_F2, SCAN_F2, false}, {SDL_SCANCODE_F3, SCAN_F3, false},
    {SDL_SCANCODE_F4, SCAN_F4, false}, {SDL_SCANCODE_F5, SCAN_F5, false}, {SDL_SCANCODE_F6, SCAN_F6, false},
    {SDL_SCANCODE_F7, SCAN_F7, false}, {SDL_SCANCODE_F8, SCAN_F8, false}, {SDL_SCANCODE_F9, SCAN_F9, false},
    {SDL_SCANCODE_F10, SCAN_F10, false}, {SDL_SCANCODE_KP_7, SCAN_HOME, false},
    {SDL_SCANCODE_KP_8, SCAN_UP, false}, {SDL_SCANCODE_KP_9, SCAN_PAGE_UP, false},
    {SDL_SCANCODE_KP_MINUS, SCAN_KEYPAD_MINUS, false}, {SDL_SCANCODE_KP_4, SCAN_LEFT, false},
    {SDL_SCANCODE_KP_5, SCAN_KEYPAD_5, false}, {SDL_SCANCODE_KP_6, SCAN_RIGHT, false},
    {SDL_SCANCODE_KP_PLUS, SCAN_KEYPAD_PLUS, false}, {SDL_SCANCODE_KP_1, SCAN_END, false},
    {SDL_SCANCODE_KP_2, SCAN_DOWN, false}, {SDL_SCANCODE_KP_3, SCAN_PAGE_DOWN, false},
    {SDL_SCANCODE_KP_0, SCAN_INSERT, false}, {SDL_SCANCODE_KP_PERIOD, SCAN_DELETE, false},
    {SDL_SCANCODE_HOME, SCAN_HOME, true}, {SDL_SCANCODE_UP, SCAN_UP, true},
    {SDL_SCANCODE_PAGEUP, SCAN_PAGE_UP, true}, {SDL_SCANCODE_LEFT, SCAN_LEFT, true},
    {SDL_SCANCODE_RIGHT, SCAN_RIGHT, true}, {SDL_SCANCODE_END, SCAN_END, true},
    {SDL_SCANCODE_DOWN, SCAN_DOWN, true}, {SDL_SCANCODE_PAGEDOWN, SCAN_PAGE_DOWN, true},
    {SDL_SCANCODE_INSERT, SCAN_INSERT, true}, {SDL_SCANCODE_DELETE, SCAN_DELETE, true},
};

}  // namespace

// The two Shift keys keep separate flags, while KMOD_CTRL and KMOD_ALT each cover the left and the
// right key. Left Shift with Caps Lock on gives kLeftShift | kCapsLock; modifier bits not tested
// here are dropped.
uint8_t pc_shift_flags(uint16_t m) {
    uint8_t flags = 0;
    if (m & KMOD_RSHIFT) flags |= emu::kRightShift;
    if (m & KMOD_LSHIFT) flags |= emu::kLeftShift;
    if (m & KMOD_CTRL) flags |= emu::kCtrl;
    if (m & KMOD_ALT) flags |= emu::kAlt;
    if (m & KMOD_NUM) flags |= emu::kNumLock;
    if (m & KMOD_CAPS) flags |= emu::kCapsLock;
    return flags;
}

std::optional<emu::Keystroke> pc_keystroke(int sdl_scancode, uint16_t sdl_modifiers) {
    // A linear search is enough for a table this short, looked up once per key.
    for (const Place& p : kPlaces)
        if (p.sdl == sdl_scancode) return emu::Keystroke{p.scan, p.grey, pc_shift_flags(sdl_modifiers)};
    // F11, F12 and keypad Enter, for example, have no row and end here.
    return std::nullopt;
}

}  // namespace display
