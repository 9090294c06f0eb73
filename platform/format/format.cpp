// The console's formatter: directives read one by one, each converted into a
// field (a prefix such as the sign or 0x, zeros, the digits or text, padding)
// laid out by one routine. Integer digits are taken 32 bits at a time, so a
// 64-bit value costs a wide division only above 2^32.
#include "platform/format/format.h"

#include <stddef.h>
#include <stdint.h>

#include "platform/format/exact_decimal.h"
#include "platform/format/sink.h"

namespace format {
namespace {

struct directive {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    unsigned width = 0;
    int precision = -1;  // none given
    char length = 0;     // H (hh), h, l, L (ll or j), z (z or t)
    char conversion = 0;
};

// The field: prefix, then `zeros` zeros, then the body, then `trailing` zeros,
// padded to the width with blanks, or with zeros after the prefix where the
// directive asks for them.
struct field {
    const char* prefix = "";
    unsigned prefix_length = 0;
    unsigned zeros = 0;
    const char* body = "";
    unsigned body_length = 0;
    unsigned trailing = 0;
    bool zero_pad = false;
};

void put_field(sink& out, const directive& d, field f) {
    const unsigned used = f.prefix_length + f.zeros + f.body_length + f.trailing;
    const unsigned pad = d.width > used ? d.width - used : 0;
    if (!d.left && !f.zero_pad) out.repeat(' ', pad);
    out.put(f.prefix, f.prefix_length);
    out.repeat('0', f.zeros + (!d.left && f.zero_pad ? pad : 0));
    out.put(f.body, f.body_length);
    out.repeat('0', f.trailing);
    if (d.left) out.repeat(' ', pad);
}

unsigned text_length(const char* text, int most) {
    unsigned n = 0;
    while ((most < 0 || n < unsigned(most)) && text[n] != '\0') ++n;
    return n;
}

// The digits of value in base 8, 10 or 16, written backwards from `end`;
// returns where they start. The base is a constant in each copy, so that the
// compiler divides by multiplying.
template <unsigned base>
char* digits_in(uint64_t value, const char* names, char* end) {
    while (value >> 32 != 0) {
        *--end = names[value % base];
        value /= base;
    }
    for (uint32_t low = uint32_t(value); low != 0; low /= base) *--end = names[low % base];
    return end;
}

char* digits_of(uint64_t value, unsigned base, bool upper, char* end) {
    const char* names = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    if (base == 10) return digits_in<10>(value, names, end);
    return base == 16 ? digits_in<16>(value, names, end) : digits_in<8>(value, names, end);
}

void put_integer(sink& out, const directive& d, uint64_t magnitude, bool negative) {
    char digits[24];
    char* end = digits + sizeof digits;
    const char c = d.conversion;
    const unsigned base = c == 'o' ? 8 : (c == 'x' || c == 'X' || c == 'p') ? 16 : 10;
    char* start = digits_of(magnitude, base, c == 'X', end);
    field f;
    f.body = start;
    f.body_length = unsigned(end - start);
    const unsigned precision = d.precision < 0 ? 1 : unsigned(d.precision);
    if (f.body_length < precision) f.zeros = precision - f.body_length;
    if (c == 'd' || c == 'i') {
        f.prefix = negative ? "-" : d.plus ? "+" : d.space ? " " : "";
    } else if (c == 'o' && d.alternate && f.zeros == 0 && (magnitude != 0 || f.body_length == 0)) {
        f.zeros = 1;  // the first digit is a 0
    } else if (c == 'p') {
        f.prefix = d.plus ? "+0x" : d.space ? " 0x" : "0x";  // a pointer takes the sign flags, as in glibc
    } else if (d.alternate && magnitude != 0 && (c == 'x' || c == 'X')) {
        f.prefix = c == 'X' ? "0X" : "0x";
    }
    f.prefix_length = text_length(f.prefix, -1);
    f.zero_pad = d.zero && d.precision < 0;
    put_field(out, d, f);
}

void put_double(sink& out, const directive& d, double value) {
    const uint64_t bits = __builtin_bit_cast(uint64_t, value);
    const bool upper = d.conversion == 'F';
    field f;
    f.prefix = (bits >> 63) != 0 ? "-" : d.plus ? "+" : d.space ? " " : "";
    f.prefix_length = text_length(f.prefix, -1);
    if ((bits >> 52 & 0x7FF) == 0x7FF) {
        const bool nan = (bits & ((uint64_t(1) << 52) - 1)) != 0;
        f.body = nan ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        f.body_length = 3;
        put_field(out, d, f);
        return;
    }
    char digits[kFixedDigitsCapacity + 1];
    const unsigned precision = d.precision < 0 ? 6 : unsigned(d.precision);
    const fixed_digits fixed = exact_fixed(bits, precision, digits);
    f.body = digits;
    f.body_length = fixed.length;
    f.trailing = fixed.trailing_zeros;
    if (precision == 0 && d.alternate) digits[f.body_length++] = '.';
    f.zero_pad = d.zero;
    put_field(out, d, f);
}

// Reads the digits of a width or precision; false for digits that no int holds.
bool read_digits(const char*& p, int& n) {
    n = 0;
    bool fits = true;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        constexpr int kTenth = sink::kMostLength / 10, kLastDigit = sink::kMostLength % 10;
        if (n > kTenth || (n == kTenth && digit > kLastDigit)) fits = false;
        else n = n * 10 + digit;
    }
    return fits;
}

// The integer argument the length asks for, widened, and whether its
// conversion reads it as signed.
uint64_t unsigned_argument(char length, va_list& args) {
    switch (length) {
    case 'H': return static_cast<unsigned char>(va_arg(args, unsigned));
    case 'h': return static_cast<unsigned short>(va_arg(args, unsigned));
    case 'l': return va_arg(args, unsigned long);
    case 'L': return va_arg(args, unsigned long long);
    case 'z': return va_arg(args, size_t);
    default: return va_arg(args, unsigned);
    }
}

int64_t signed_argument(char length, va_list& args) {
    switch (length) {
    case 'H': return static_cast<signed char>(va_arg(args, int));
    case 'h': return static_cast<short>(va_arg(args, int));
    case 'l': return va_arg(args, long);
    case 'L': return va_arg(args, long long);
    case 'z': return va_arg(args, ptrdiff_t);
    default: return va_arg(args, int);
    }
}

char read_length(const char*& p) {
    switch (*p) {
    case 'h': return *++p == 'h' ? (++p, 'H') : 'h';
    case 'l': return *++p == 'l' ? (++p, 'L') : 'l';
    case 'j': return ++p, 'L';
    case 'z':
    case 't': return ++p, 'z';
    default: return 0;
    }
}

bool known_conversion(char c) {
    switch (c) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'p':
    case 'f': case 'F': case 'c': case 's': case '%': return true;
    default: return false;
    }
}

// Where the directive that starts after the % at p names its conversion:
// past the flags, the width, the precision and the length, read without
// taking an argument.
const char* conversion_of(const char* p) {
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '0' || *p == '#') ++p;
    const auto count = [&p] {
        if (*p == '*') ++p;
        else
            while (*p >= '0' && *p <= '9') ++p;
    };
    count();
    if (*p == '.') {
        ++p;
        count();
    }
    (void)read_length(p);
    return p;
}

// A directive it does not know, printed as it stands: up to its conversion
// character (a 0 ending the text is not printed); returns where the text goes on.
[[gnu::cold, gnu::noinline]] const char* as_it_stands(sink& out, const char* percent) {
    const char* conversion = conversion_of(percent + 1);
    if (*conversion == '\0') {
        out.put(percent, unsigned(conversion - percent));
        return conversion;
    }
    out.put(percent, unsigned(conversion + 1 - percent));
    return conversion + 1;
}

// Formats the directive that starts after the % at p; returns where the text
// goes on, or nullptr where it cannot go on (a width or precision too large).
// A * takes its argument only once the directive is known to be one of ours.
const char* convert(sink& out, const char* percent, va_list& args) {
    const char* p = percent + 1;
    directive d;
    for (;; ++p) {
        if (*p == '-') d.left = true;
        else if (*p == '+') d.plus = true;
        else if (*p == ' ') d.space = true;
        else if (*p == '0') d.zero = true;
        else if (*p == '#') d.alternate = true;
        else break;
    }
    const auto star_taken = [&] { return known_conversion(*conversion_of(percent + 1)); };
    int width = 0;
    bool fits = true;
    if (*p == '*') {
        if (!star_taken()) return as_it_stands(out, percent);
        ++p;
        width = va_arg(args, int);
    } else {
        fits = read_digits(p, width);
    }
    if (width < 0) d.left = true;  // a negative * width is the - flag
    d.width = width < 0 ? 0u - unsigned(width) : unsigned(width);
    if (*p == '.') {
        ++p;
        int precision = 0;
        if (*p == '*') {
            if (!star_taken()) return as_it_stands(out, percent);
            ++p;
            precision = va_arg(args, int);
        } else if (!read_digits(p, precision)) {
            fits = false;
        }
        d.precision = precision < 0 ? -1 : precision;  // a negative * precision is none
    }
    d.length = read_length(p);
    d.conversion = *p;
    if (!fits) {
        if (!known_conversion(d.conversion)) return as_it_stands(out, percent);
        out.fail();
        return nullptr;
    }
    switch (d.conversion) {
    case 'd':
    case 'i': {
        const int64_t value = signed_argument(d.length, args);
        put_integer(out, d, value < 0 ? 0 - uint64_t(value) : uint64_t(value), value < 0);
        break;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': put_integer(out, d, unsigned_argument(d.length, args), false); break;
    case 'p': {
        const void* pointer = va_arg(args, const void*);
        if (pointer == nullptr) {
            field f;
            f.body = "(nil)";
            f.body_length = 5;
            put_field(out, d, f);
        } else {
            put_integer(out, d, uintptr_t(pointer), false);
        }
        break;
    }
    case 'f':
    case 'F': put_double(out, d, va_arg(args, double)); break;
    case 'c':
    case 's': {
        if (d.length != 0) {  // a wide character or string: nothing here prints those
            if (d.conversion == 'c') (void)va_arg(args, unsigned);
            else (void)va_arg(args, const void*);
            out.put(percent, unsigned(p + 1 - percent));
            break;
        }
        field f;
        char c = 0;
        if (d.conversion == 'c') {
            c = char(va_arg(args, int));
            f.body = &c;
            f.body_length = 1;
        } else {
            const char* text = va_arg(args, const char*);
            // glibc's habit for a null string: the word, if it fits the precision
            if (text == nullptr) text = d.precision < 0 || d.precision >= 6 ? "(null)" : "";
            f.body = text;
            f.body_length = text_length(text, d.precision);
        }
        put_field(out, d, f);
        break;
    }
    case '%': out.put('%'); break;
    default: return as_it_stands(out, percent);
    }
    return p + 1;
}

}  // namespace
}  // namespace format

extern "C" int format_to(format_writer write, void* context, const char* text, va_list args) {
    format::sink out(write, context);
    va_list own;
    va_copy(own, args);
    for (const char* p = text; p != nullptr && *p != '\0';) {
        if (*p == '%') {
            p = format::convert(out, p, own);
        } else {
            out.put(*p++);
        }
    }
    va_end(own);
    return out.finish();
}

namespace {

struct bounded_buffer {
    char* out;
    unsigned size;
    unsigned used;
};

void write_bounded(void* context, const char* text, unsigned length) {
    bounded_buffer& b = *static_cast<bounded_buffer*>(context);
    for (unsigned i = 0; i < length && b.used + 1 < b.size; ++i) b.out[b.used++] = text[i];
}

}  // namespace

extern "C" int format_text(char* out, unsigned size, const char* text, va_list args) {
    bounded_buffer buffer{out, size, 0};
    const int length = format_to(write_bounded, &buffer, text, args);
    if (size != 0) out[buffer.used] = '\0';
    return length;
}
