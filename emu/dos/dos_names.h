// File names as DOS reads them: 8.3, upper case, a fixed set of characters,
// and the device names that are devices in every folder. Pure functions of
// text, shared by the drive (which host names are on it) and by find (how a
// wildcard pattern matches).
#pragma once
#include <optional>
#include <string>

namespace emu {

enum class DosDevice { none, con, nul, aux, prn, clock, com, lpt };

// The name in upper case if it is one DOS can hold: one to eight name
// characters, then optionally a dot and one to three more; "." and ".." are
// not names here. Nothing when it is too long or holds a character DOS
// refuses.
std::optional<std::string> dos_name(const std::string& text);

// Which device a name is (CON, NUL, AUX, PRN, CLOCK$, COM1-COM4, LPT1-LPT3,
// in any case and with any extension), or none.
DosDevice device_named(const std::string& name);

// The eleven-character padded form of a name or pattern (name blank-filled
// to eight, extension to three), `*` filling the rest of its part with `?`.
std::string padded_form(const std::string& name);

// Whether an upper-case DOS name matches a padded pattern: `?` matches any
// character, a blank included.
bool matches_pattern(const std::string& name, const std::string& padded_pattern);

}  // namespace emu
