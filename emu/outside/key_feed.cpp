/*
 * Turns a timed script into a queue of events with absolute due times and hands out their scan
 * codes one event at a time. start() fills the queue and take_due() removes its front. What links
 * one take_due() to the next is shifts_held_: shift releases cut from the end of a press and sent
 * ahead of the following event's codes.
 */
#include "emu/outside/key_feed.h"

#include "pc/constants.h"
#include "pc/keys.h"

namespace emu {

namespace {

constexpr int64_t kNanosPerMillisecond = 1000000;

struct ShiftCode {
    uint8_t flag, scan;
};
constexpr ShiftCode kShiftCodes[] = {
    {kLeftShift, SCAN_LEFT_SHIFT}, {kRightShift, SCAN_RIGHT_SHIFT}, {kCtrl, SCAN_CTRL}, {kAlt, SCAN_ALT}};

void key_code(std::vector<uint8_t>& out, const Keystroke& key, bool up) {
    if (key.grey) out.push_back(KEYBOARD_CODE_EXTENDED);
    out.push_back(up ? uint8_t(key.scan | KEYBOARD_CODE_BREAK) : key.scan);
}

}  // namespace

void KeyFeed::start(const std::vector<TimedKey>& keys, int64_t start, const std::function<int64_t(int64_t)>& retrace) {
    events_.clear();
    int64_t last = start;
    for (const TimedKey& k : keys) {
        int64_t due = start;
        if (k.unit == TimedKey::kRetraces) due = retrace(k.at);
        if (k.unit == TimedKey::kMilliseconds) due = start + k.at * kNanosPerMillisecond;
        // Keys go in the order written: a time earlier than one before it waits for that one.
        if (due < last) due = last;
        // In "@500ms a @200ms b", b would be due at 200 ms but is raised to 500, so the front of
        // the queue is never later than what follows.
        last = due;
        events_.push_back({due, k.action, k.key});
    }
}

std::optional<int64_t> KeyFeed::next_due() const {
    if (events_.empty()) return std::nullopt;
    return events_.front().due;
}

std::vector<uint8_t> KeyFeed::take_due(int64_t now, bool bios_has_room) {
    if (events_.empty()) return {};
    // A reference into the queue: pop_front() has to stay after the last use of e.
    const Event& e = events_.front();
    // Down and up events go whatever room there is; a press held back also holds back everything
    // queued behind it.
    if (e.due > now || (e.action == TimedKey::kPress && !bios_has_room)) return {};
    std::vector<uint8_t> out = shifts_held_;
    shifts_held_.clear();
    std::vector<uint8_t> key = codes(e.key, e.action);
    if (e.action == TimedKey::kPress) {
        // The shift keys' break codes come last: they wait for the next key.
        while (!key.empty() && (key.back() & KEYBOARD_CODE_BREAK) && e.key.shifts) {
            const uint8_t made = uint8_t(key.back() & ~KEYBOARD_CODE_BREAK);
            bool is_shift = false;
            for (const ShiftCode& s : kShiftCodes) is_shift = is_shift || s.scan == made;
            if (!is_shift) break;
            // Codes come off the back, so inserting at the front keeps Ctrl's release before
            // Alt's.
            shifts_held_.insert(shifts_held_.begin(), key.back());
            key.pop_back();
        }
    }
    out.insert(out.end(), key.begin(), key.end());
    events_.pop_front();
    return out;
}

// A press is neither kUp nor kDown, so it takes both branches: shift makes, key make, key break,
// shift breaks.
std::vector<uint8_t> KeyFeed::codes(const Keystroke& key, TimedKey::Action action) {
    std::vector<uint8_t> out;
    if (action != TimedKey::kUp) {
        for (const ShiftCode& s : kShiftCodes)
            if (key.shifts & s.flag) out.push_back(s.scan);
        key_code(out, key, false);
    }
    if (action != TimedKey::kDown) {
        key_code(out, key, true);
        for (const ShiftCode& s : kShiftCodes)
            if (key.shifts & s.flag) out.push_back(uint8_t(s.scan | KEYBOARD_CODE_BREAK));
    }
    return out;
}

}  // namespace emu
