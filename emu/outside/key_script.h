// Keys to type, written as text: what GFX13_KEYS holds. Keys are separated by
// spaces; each is one character ("a", "A", "7", "?": the key that types it,
// with Shift where the US layout needs it), or a key's name (any case): Esc,
// Enter, Space, Tab, Backspace, Up, Down, Left, Right, Home, End, PgUp, PgDn,
// Ins, Del, F1 to F12; either may follow Shift+, Ctrl+ or Alt+ (several
// allowed), as in "Ctrl+c" or "Shift+Tab".
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emu/bios/keystrokes.h"

namespace emu {

// The keystrokes of `text`, or nullopt with `error` naming the first key that
// is not understood.
std::optional<std::vector<Keystroke>> parse_key_script(std::string_view text, std::string& error);

}  // namespace emu
