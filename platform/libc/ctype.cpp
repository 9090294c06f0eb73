// <ctype.h> in the C locale, with the tables glibc's headers reach for where
// they expand a call in line (__ctype_b_loc and the case maps, indexed from
// -128 to 255, as glibc lays them out).
#include <ctype.h>
#include <stdint.h>

#include "platform/libc/c_name.h"

namespace {

constexpr unsigned short classes(int c) {
    unsigned short bits = 0;
    const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z', digit = c >= '0' && c <= '9';
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    const bool print = c >= 0x20 && c < 0x7F;
    if (upper) bits |= _ISupper;
    if (lower) bits |= _ISlower;
    if (upper || lower) bits |= _ISalpha | _ISalnum;
    if (digit) bits |= _ISdigit | _ISalnum | _ISxdigit;
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) bits |= _ISxdigit;
    if (space) bits |= _ISspace;
    if (c == ' ' || c == '\t') bits |= _ISblank;
    if (print) bits |= _ISprint;
    if (print && c != ' ') bits |= _ISgraph;
    if ((c >= 0 && c < 0x20) || c == 0x7F) bits |= _IScntrl;
    if (print && c != ' ' && !upper && !lower && !digit) bits |= _ISpunct;
    return bits;
}

// Entry 128 is the character 0; below it the signed chars -128 to -1, which
// the C locale classes as nothing (and EOF, -1, with them).
struct tables {
    unsigned short classes[384];
    int32_t lower[384], upper[384];
    constexpr tables() : classes(), lower(), upper() {
        for (int i = 0; i < 384; ++i) {
            const int c = i - 128;
            classes[i] = c >= 0 && c < 128 ? ::classes(c) : 0;
            // A signed char below EOF maps to its unsigned value, as glibc's tables have it.
            const int unsigned_value = c < -1 ? c + 256 : c;
            lower[i] = c >= 'A' && c <= 'Z' ? c + 32 : unsigned_value;
            upper[i] = c >= 'a' && c <= 'z' ? c - 32 : unsigned_value;
        }
    }
};
constexpr tables kTables;

const unsigned short* const kClasses = kTables.classes + 128;
const int32_t* const kLower = kTables.lower + 128;
const int32_t* const kUpper = kTables.upper + 128;

bool in(int c, unsigned short bits) { return c >= -128 && c < 256 && (kClasses[c] & bits) != 0; }

}  // namespace

extern "C" {

const unsigned short** C_NAME(__ctype_b_loc)(void) noexcept {
    static const unsigned short* table = kClasses;
    return &table;
}
const int32_t** C_NAME(__ctype_tolower_loc)(void) noexcept {
    static const int32_t* table = kLower;
    return &table;
}
const int32_t** C_NAME(__ctype_toupper_loc)(void) noexcept {
    static const int32_t* table = kUpper;
    return &table;
}

int C_NAME(isalnum)(int c) noexcept { return in(c, _ISalnum); }
int C_NAME(isalpha)(int c) noexcept { return in(c, _ISalpha); }
int C_NAME(isblank)(int c) noexcept { return in(c, _ISblank); }
int C_NAME(iscntrl)(int c) noexcept { return in(c, _IScntrl); }
int C_NAME(isdigit)(int c) noexcept { return in(c, _ISdigit); }
int C_NAME(isgraph)(int c) noexcept { return in(c, _ISgraph); }
int C_NAME(islower)(int c) noexcept { return in(c, _ISlower); }
int C_NAME(isprint)(int c) noexcept { return in(c, _ISprint); }
int C_NAME(ispunct)(int c) noexcept { return in(c, _ISpunct); }
int C_NAME(isspace)(int c) noexcept { return in(c, _ISspace); }
int C_NAME(isupper)(int c) noexcept { return in(c, _ISupper); }
int C_NAME(isxdigit)(int c) noexcept { return in(c, _ISxdigit); }
int C_NAME(tolower)(int c) noexcept { return c >= -128 && c < 256 ? kLower[c] : c; }
int C_NAME(toupper)(int c) noexcept { return c >= -128 && c < 256 ? kUpper[c] : c; }

}  // extern "C"
