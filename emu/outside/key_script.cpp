/*
 * Parses a line of key names into keystrokes. The text is cut at spaces, each token loses its
 * modifier prefixes, and what remains is looked up as a single character, a listed name or a
 * function key number. The first token that fails ends the parse with an error text and no keys.
 */
#include "emu/outside/key_script.h"

#include <cctype>

namespace emu {

namespace {

// The casts matter: std::tolower is undefined for a negative char, which a byte above 7Fh can be.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

struct NamedKey {
    std::string_view name;
    Keystroke key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Esc", {kScanEscape}},         {"Escape", {kScanEscape}},     {"Enter", {kScanEnter}},
    {"Space", {kScanSpace}},        {"Tab", {kScanTab}},           {"Backspace", {kScanBackspace}},
    {"Up", {kScanUp, true}},        {"Down", {kScanDown, true}},   {"Left", {kScanLeft, true}},
    {"Right", {kScanRight, true}},  {"Home", {kScanHome, true}},   {"End", {kScanEnd, true}},
    {"PgUp", {kScanPageUp, true}},  {"PgDn", {kScanPageDown, true}}, {"Ins", {kScanInsert, true}},
    {"Del", {kScanDelete, true}},   {"F11", {kScanF11}},           {"F12", {kScanF12}},
};

constexpr struct {
    std::string_view prefix;
    uint8_t flag;
} kModifiers[] = {{"Shift+", kLeftShift}, {"Ctrl+", kCtrl}, {"Alt+", kAlt}};

// The name must not be empty, since name[0] is read unchecked; parse_key keeps at least one
// character. A single character is settled at once, so "F" is the letter and never reaches the
// function keys.
std::optional<Keystroke> key_named(std::string_view name) {
    if (name.size() == 1) {
        const Keystroke k = key_for_character(name[0]);
        if (k.scan != 0) return k;
        return std::nullopt;
    }
    for (const NamedKey& n : kNamedKeys)
        if (same_name(name, n.name)) return n.key;
    // F1 to F10, written as they are on the keys (no leading zero: F01 is no key).
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3 && name[1] != '0') {
        // "F10" gives n = 1, then 10, and so kScanF1 + 9. "F13" gives 13 and is refused; F11 and
        // F12 were already found in the table.
        unsigned n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + unsigned(c - '0');
        }
        if (n >= 1 && n <= 10) return Keystroke{uint8_t(kScanF1 + n - 1)};
    }
    return std::nullopt;
}

std::optional<Keystroke> parse_key(std::string_view token) {
    uint8_t shifts = 0;
    // Another round follows each match, so prefixes may come in any order: "Alt+Ctrl+Del" loses
    // Alt+ in the first round and Ctrl+ in the second. A prefix is cut only if something follows
    // it, so "Ctrl++" is Ctrl with the plus key.
    for (bool more = true; more && token.size() > 1;) {
        more = false;
        for (const auto& m : kModifiers)
            if (token.size() > m.prefix.size() && same_name(token.substr(0, m.prefix.size()), m.prefix)) {
                shifts |= m.flag;
                token.remove_prefix(m.prefix.size());
                more = true;
            }
    }
    std::optional<Keystroke> k = key_named(token);
    // Added to the flags the key already has, so a character that needs Shift keeps it under
    // Ctrl+.
    if (k) k->shifts |= shifts;
    return k;
}

// A token as it may be shown on a terminal: anything but printable ASCII as \xHH.
std::string shown(std::string_view token) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : token) {
        // Unsigned, so that both hex digits index within kHex: 1Bh becomes \x1B.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u > 0x20 && u < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

}  // namespace

// Blank text gives an empty list, not an error. Only the space separates; a tab becomes part of
// its token.
std::optional<std::vector<Keystroke>> parse_key_script(std::string_view text, std::string& error) {
    std::vector<Keystroke> keys;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(at, end - at);
        const std::optional<Keystroke> k = parse_key(token);
        if (!k) {
            error = "no such key: \"" + shown(token) + "\"";
            return std::nullopt;
        }
        keys.push_back(*k);
        at = end;
    }
    return keys;
}

}  // namespace emu
