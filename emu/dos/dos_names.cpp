/*
 * Splits a name at its first dot into base and extension, then checks, compares or pads the parts.
 * `dos_name` rejects what does not fit 8.3, while `padded_form` cuts it to fit, and
 * `matches_pattern` compares padded forms position by position.
 */
#include "emu/dos/dos_names.h"

#include <cctype>
#include <cstring>

namespace emu {

namespace {

constexpr std::size_t kNameLength = 8, kExtensionLength = 3;

bool allowed(char c) {
    // `isalnum` does not accept negative character values, so a byte from 80h up must be made
    // unsigned first.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) return true;
    return u >= 0x80 || std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool part_ok(const std::string& part, std::size_t most) {
    if (part.empty() || part.size() > most) return false;
    for (const char c : part)
        if (!allowed(c)) return false;
    return true;
}

std::string upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::optional<std::string> dos_name(const std::string& text) {
    // A second dot falls into the extension, where `allowed` refuses it, so A.B.C is no name. A
    // trailing dot fails too, as the extension is then empty.
    const std::size_t dot = text.find('.');
    const std::string base = text.substr(0, dot);
    if (!part_ok(base, kNameLength)) return std::nullopt;
    if (dot != std::string::npos && !part_ok(text.substr(dot + 1), kExtensionLength)) return std::nullopt;
    return upper(text);
}

DosDevice device_named(const std::string& name) {
    // The extension is cut off first, so con.txt is the console.
    const std::string base = upper(name.substr(0, name.find('.')));
    if (base == "CON") return DosDevice::con;
    if (base == "NUL") return DosDevice::nul;
    if (base == "AUX") return DosDevice::aux;
    if (base == "PRN") return DosDevice::prn;
    if (base == "CLOCK$") return DosDevice::clock;
    if (base.size() == 4 && base.compare(0, 3, "COM") == 0 && base[3] >= '1' && base[3] <= '4') return DosDevice::com;
    if (base.size() == 4 && base.compare(0, 3, "LPT") == 0 && base[3] >= '1' && base[3] <= '3') return DosDevice::lpt;
    return DosDevice::none;
}

// `*.C` becomes eight question marks, C and two blanks. An overlong base such as LONGFILENAME
// keeps LONGFILE, and in `A*B` the B is dropped.
std::string padded_form(const std::string& name) {
    const std::string text = upper(name);
    const std::size_t dot = text.find('.');
    auto pad = [](const std::string& part, std::size_t width) {
        std::string out;
        for (const char c : part) {
            if (out.size() == width) break;
            if (c == '*') {
                out.append(width - out.size(), '?');
                break;
            }
            out += c;
        }
        out.append(width - out.size(), ' ');
        return out;
    };
    return pad(text.substr(0, dot), kNameLength) +
           pad(dot == std::string::npos ? std::string() : text.substr(dot + 1), kExtensionLength);
}

bool matches_pattern(const std::string& name, const std::string& padded_pattern) {
    // Only the name is padded here; the pattern must already have its eleven characters. A padded
    // `A?.TXT` matches A.TXT, since its `?` meets a blank.
    const std::string padded = padded_form(name);
    for (std::size_t i = 0; i < padded.size(); ++i)
        if (padded_pattern[i] != '?' && padded_pattern[i] != padded[i]) return false;
    return true;
}

}  // namespace emu
