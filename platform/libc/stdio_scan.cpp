// sscanf for %d %i %u %x %X %o %s %c %n and %%, with a width, * to read
// without storing, and the lengths hh h l ll z j t. Any other directive ends
// the scan there, as a failed match does.
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#include "platform/libc/c_name.h"

namespace {

// Walks the format and the text side by side, storing what it converts through the caller's
// pointers. scan() does the matching and hands numbers to scan_integer(), which moves the text
// pointer only on success, and then to store_integer(), which picks the pointer type from the
// length. All the entry points end in scan(), which takes the argument list by pointer so that its
// helper can advance the same list. A mismatch ends the scan and returns the number of items
// stored so far.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// none means a plain int. The letters j, z and t have no value of their own and are mapped to one
// of these.
enum class length { hh, h, none, l, ll };

// An integer of at most `width` characters, as strtoull reads one, wrapping
// as it is stored.
bool scan_integer(const char*& s, unsigned width, int base, unsigned long long& value) {
    // Copying the field first makes the width a hard end: the looks ahead for a prefix stop at the
    // copied 0 and cannot see characters past the width. At most 71 characters are taken.
    char digits[72];
    unsigned n = 0;
    while (s[n] != '\0' && n < width && n < sizeof digits - 1) {
        digits[n] = s[n];
        ++n;
    }
    digits[n] = '\0';
    // Sign, prefix and digits as strtoull would take them.
    const char* p = digits;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        const char c = p[2];
        // 0x counts as a prefix only with a hex digit after it. From "0xg" just the 0 is read, and
        // the text is left at the x.
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (hex) {
            p += 2;
            base = 16;
        }
    }
    // The leading 0 is not skipped, so a lone "0" still has a digit to read. "017" gives 1 * 8 + 7
    // = 15.
    if (base == 0) base = *p == '0' ? 8 : 10;
    unsigned long long magnitude = 0;
    const char* start = p;
    for (;; ++p) {
        const char c = *p;
        // Characters that are no digit or letter become 99, above any base used here, so the same
        // test ends the number for them and for digits too large, such as 8 in octal.
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 'a' + 10 : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 99;
        if (d >= base) break;
        magnitude = magnitude * unsigned(base) + unsigned(d);
    }
    if (p == start) return false;
    // Negation wraps modulo 2 to the 64th: "-5" becomes that minus 5, and narrowing it to int when
    // it is stored gives -5 again.
    value = negative ? 0ULL - magnitude : magnitude;
    s += p - digits;
    return true;
}

// The type named in va_arg must match the pointer the caller passed, since it decides both how
// much is written and how far the list moves.
void store_integer(va_list* args, length l, unsigned long long value) {
    switch (l) {
    case length::hh: *va_arg(*args, signed char*) = (signed char)value; break;
    case length::h: *va_arg(*args, short*) = short(value); break;
    case length::none: *va_arg(*args, int*) = int(value); break;
    case length::l: *va_arg(*args, long*) = long(value); break;
    case length::ll: *va_arg(*args, long long*) = (long long)value; break;
    }
}

int scan(const char* s, const char* format, va_list* args) {
    int assigned = 0;
    bool converted = false;  // a conversion (stored or not) took input
    const char* const text = s;
    for (const char* f = format; *f != '\0'; ++f) {
        // White space in the format matches any run of it in the text, including none.
        if (is_space(*f)) {
            while (is_space(*s)) ++s;
            continue;
        }
        if (*f != '%') {
            if (*s != *f) break;
            ++s;
            continue;
        }
        ++f;
        if (*f == '%') {
            while (is_space(*s)) ++s;
            if (*s != '%') break;
            ++s;
            continue;
        }
        const bool store = *f != '*';
        if (!store) ++f;
        unsigned width = 0;
        while (*f >= '0' && *f <= '9') width = width * 10 + unsigned(*f++ - '0');
        length l = length::none;
        // Leaves f on the conversion letter: the first h is stepped over by the test, a second one
        // by the comma expression.
        if (*f == 'h') l = *++f == 'h' ? (++f, length::hh) : length::h;
        else if (*f == 'l') l = *++f == 'l' ? (++f, length::ll) : length::l;
        else if (*f == 'j' || *f == 'z' || *f == 't') {
            l = sizeof(size_t) == sizeof(long) ? length::l : length::none;
            if (*f == 'j') l = length::ll;
            ++f;
        }
        const char c = *f;
        // Handled before the check for the end of the text, so %n also works once all of it has
        // been read. It is not counted in the result.
        if (c == 'n') {
            if (store) store_integer(args, l, (unsigned long long)(s - text));
            continue;
        }
        if (c != 'c') {
            while (is_space(*s)) ++s;
        }
        // "%*d %d" on "5" returns 0, as the first directive did read something; on an empty text
        // it returns -1.
        if (*s == '\0') return converted || assigned > 0 ? assigned : -1;  // input failure
        if (c == 'c') {
            const unsigned count = width == 0 ? 1 : width;
            char* out = store ? va_arg(*args, char*) : nullptr;
            unsigned i = 0;
            for (; i < count && s[i] != '\0'; ++i)
                if (out != nullptr) out[i] = s[i];
            // %c needs its full width: "%3c" on "ab" is an input failure, though both characters
            // have already been stored. No terminating 0 is added.
            if (i < count) return assigned > 0 ? assigned : -1;
            s += count;
            converted = true;
            if (store) ++assigned;
        } else if (c == 's') {
            char* out = store ? va_arg(*args, char*) : nullptr;
            unsigned i = 0;
            while (s[i] != '\0' && !is_space(s[i]) && (width == 0 || i < width)) {
                if (out != nullptr) out[i] = s[i];
                ++i;
            }
            if (out != nullptr) out[i] = '\0';
            s += i;
            converted = true;
            if (store) ++assigned;
        } else if (c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o') {
            const int base = c == 'd' || c == 'u' ? 10 : c == 'i' ? 0 : c == 'o' ? 8 : 16;
            unsigned long long value;
            // Width 0 stands for no width given, so it becomes the largest unsigned.
            if (!scan_integer(s, width == 0 ? ~0u : width, base, value)) break;
            converted = true;
            if (store) {
                store_integer(args, l, value);
                ++assigned;
            }
        } else {
            break;
        }
    }
    return assigned;
}

}  // namespace

extern "C" {

int C_NAME(vsscanf)(const char* text, const char* format, va_list args) {
    va_list copy;
    // On some platforms va_list is an array type, and a parameter of it is really a pointer, so
    // &args would have the wrong type. The local copy gives scan() a true va_list to point at.
    va_copy(copy, args);
    const int n = scan(text, format, &copy);
    va_end(copy);
    return n;
}

int C_NAME(sscanf)(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = scan(text, format, &args);
    va_end(args);
    return n;
}

// The names glibc's headers give the two in a C++ or C99 program.
int C_NAME(__isoc99_vsscanf)(const char* text, const char* format, va_list args) {
    return C_NAME(vsscanf)(text, format, args);
}
int C_NAME(__isoc99_sscanf)(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = C_NAME(vsscanf)(text, format, args);
    va_end(args);
    return n;
}

}  // extern "C"
