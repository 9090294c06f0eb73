// GFX13_KEYS with times and held keys. Between the keys of the plain script
// (emu/outside/key_script.h) may stand times: "@N" is the N-th vertical retrace since
// the machine started (70 a second), "@Nms" N milliseconds of machine time
// since then; the keys after it go down no earlier. A key is pressed and
// released at once, or with ":down" only pressed and held, with ":up" only
// released: "@70 Right:down @210 Right:up Esc" holds Right from the 70th
// retrace to the 210th, then presses Escape. Keys before the first time go
// at once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emu/bios/keystrokes.h"

namespace emu {

struct TimedKey {
    enum Action : uint8_t { kPress, kDown, kUp };
    enum Unit : uint8_t { kAtOnce, kRetraces, kMilliseconds };
    Unit unit = kAtOnce;
    int64_t at = 0;
    Action action = kPress;
    Keystroke key;
    bool operator==(const TimedKey&) const = default;
};

// The keys of `text`, or nullopt with `error` naming the first token not understood.
std::optional<std::vector<TimedKey>> parse_timed_key_script(std::string_view text, std::string& error);

}  // namespace emu
