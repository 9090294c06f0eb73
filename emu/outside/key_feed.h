// The scripted keys on their way to the keyboard: each key of a timed script
// (emu/outside/timed_key_script.h) becomes the make and break codes a PC keyboard
// sends for it (behind E0h for a grey key, inside the make and break codes of
// the shift keys it is typed with), sent once its time has come. A key
// pressed at once goes only when the BIOS's buffer has room for it, so that a
// long script is read whole, as before it had times.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "emu/outside/timed_key_script.h"

namespace emu {

class KeyFeed {
public:
    void reset() {
        events_.clear();
        shifts_held_.clear();
    }
    // The script, its times counted from `start` (nanoseconds of the machine's
    // monotonic clock); `retrace` gives the time of the n-th retrace from there.
    void start(const std::vector<TimedKey>& keys, int64_t start, const std::function<int64_t(int64_t)>& retrace);

    bool empty() const { return events_.empty(); }
    // When the next key may go, or nullopt if none is left.
    std::optional<int64_t> next_due() const;
    // The codes of the next key if it is due at `now`, taken; empty if not.
    // A press waits besides for `bios_has_room`.
    std::vector<uint8_t> take_due(int64_t now, bool bios_has_room);

    // The codes a keyboard sends for a key going down or up.
    static std::vector<uint8_t> codes(const Keystroke& key, TimedKey::Action action);

private:
    struct Event {
        int64_t due;
        TimedKey::Action action;
        Keystroke key;
    };
    std::deque<Event> events_;
    // The shift keys a press went down with stay down until the next key, so
    // that the BIOS's shift flags show them while the program reads the key.
    std::vector<uint8_t> shifts_held_;
};

}  // namespace emu
