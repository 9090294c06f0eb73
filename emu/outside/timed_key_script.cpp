/*
 * Reads a key script with times in it. A time token yields no key but sets the unit and time that
 * the keys after it carry until the next time token; keys before the first one are kAtOnce. A key
 * token loses its :down or :up suffix and goes through the plain script parser.
 */
#include "emu/outside/timed_key_script.h"

#include "emu/outside/key_script.h"

namespace emu {

namespace {

constexpr std::string_view kDown = ":down", kUp = ":up", kMilliseconds = "ms";

// True only if something stands before the ending, so cutting it off never leaves an empty token;
// ":up" alone is passed on whole as a key name.
bool ends_with(std::string_view s, std::string_view end) {
    return s.size() > end.size() && s.substr(s.size() - end.size()) == end;
}

// "@N" or "@Nms": false if it is not one.
bool parse_time(std::string_view token, TimedKey::Unit& unit, int64_t& at) {
    token.remove_prefix(1);
    unit = TimedKey::kRetraces;
    if (ends_with(token, kMilliseconds)) {
        unit = TimedKey::kMilliseconds;
        token.remove_suffix(kMilliseconds.size());
    }
    // Nine digits at most keep the number below 1,000,000,000, so even as milliseconds turned into
    // nanoseconds it stays under 10^15 and fits an int64_t.
    if (token.empty() || token.size() > 9) return false;
    at = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        at = at * 10 + (c - '0');
    }
    return true;
}

// As it may be shown on a terminal: anything but printable ASCII as "?".
std::string printable(std::string_view token) {
    std::string out(token);
    for (char& c : out)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return out;
}

}  // namespace

std::optional<std::vector<TimedKey>> parse_timed_key_script(std::string_view text, std::string& error) {
    std::vector<TimedKey> keys;
    TimedKey::Unit unit = TimedKey::kAtOnce;
    int64_t at = 0;
    size_t from = 0;
    while (from < text.size()) {
        if (text[from] == ' ') {
            ++from;
            continue;
        }
        size_t end = text.find(' ', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(from, end - from);
        from = end;
        // A lone "@" is no time and falls through to be read as a key.
        if (token.size() > 1 && token[0] == '@') {
            if (!parse_time(token, unit, at)) {
                error = "not a time: \"" + printable(token) + "\" (\"@N\" retraces or \"@Nms\")";
                return std::nullopt;
            }
            continue;
        }
        TimedKey k;
        k.unit = unit;
        k.at = at;
        if (ends_with(token, kDown)) {
            k.action = TimedKey::kDown;
            token.remove_suffix(kDown.size());
        } else if (ends_with(token, kUp)) {
            k.action = TimedKey::kUp;
            token.remove_suffix(kUp.size());
        }
        // One token of the plain script, which names keys as it always did.
        const std::optional<std::vector<Keystroke>> one = parse_key_script(token, error);
        if (!one) return std::nullopt;
        // The token is not empty and holds no space, so a successful parse gave exactly one
        // keystroke and front() exists.
        k.key = one->front();
        keys.push_back(k);
    }
    return keys;
}

}  // namespace emu
