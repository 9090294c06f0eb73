// strtod and atof, correctly rounded (to nearest, ties to even) as glibc's
// are: the decimal digits as one big integer D, the value D·10^E formed
// exactly as D·5^E (E >= 0) or as the quotient of D·2^j by 5^-E (E < 0), to
// 64 bits and more with whether anything is left, and rounded once. Past 800
// significant digits the rest only tell whether the value lies above the
// digits kept, which rounds the same. Hexadecimal ("0x1.8p3"), "inf",
// "infinity" and "nan" as glibc reads them. No floating-point arithmetic: the
// double is built from its bits.
#include <errno.h>
#include <stdint.h>

#include "platform/libc/c_name.h"
#include "platform/libc/errors.h"

namespace {

constexpr int kMostDigits = 800;
constexpr int kLimbs = 100;  // 3200 bits: D·2^j and 5^1130 fit

struct big {
    uint32_t limb[kLimbs];  // least significant first
    int used;               // limbs in use; the top one non-zero (0 for the value 0)

    void set(uint32_t v) {
        used = v != 0 ? 1 : 0;
        limb[0] = v;
    }
    void multiply_add(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (int i = 0; i < used; ++i) {
            const uint64_t t = uint64_t(limb[i]) * factor + carry;
            limb[i] = uint32_t(t);
            carry = t >> 32;
        }
        if (carry != 0 && used < kLimbs) limb[used++] = uint32_t(carry);
    }
    int bits() const {
        if (used == 0) return 0;
        int n = 32 * (used - 1);
        for (uint32_t top = limb[used - 1]; top != 0; top >>= 1) ++n;
        return n;
    }
    bool bit(int n) const { return n / 32 < used && ((limb[n / 32] >> (n % 32)) & 1u) != 0; }
    void shift_left(int n) {
        const int words = n / 32, rest = n % 32;
        if (used == 0) return;
        int top = used + words + 1;
        if (top > kLimbs) top = kLimbs;
        for (int i = top - 1; i >= 0; --i) {
            const int from = i - words;
            uint32_t v = 0;
            if (from >= 0 && from < used) v = limb[from] << rest;
            if (rest != 0 && from - 1 >= 0 && from - 1 < used) v |= limb[from - 1] >> (32 - rest);
            limb[i] = v;
        }
        used = top;
        while (used > 0 && limb[used - 1] == 0) --used;
    }
    // -1, 0 or 1 as this is below, equal to or above o.
    int compare(const big& o) const {
        if (used != o.used) return used < o.used ? -1 : 1;
        for (int i = used - 1; i >= 0; --i)
            if (limb[i] != o.limb[i]) return limb[i] < o.limb[i] ? -1 : 1;
        return 0;
    }
    void subtract(const big& o) {  // this >= o
        int64_t borrow = 0;
        for (int i = 0; i < used; ++i) {
            int64_t t = int64_t(limb[i]) - (i < o.used ? int64_t(o.limb[i]) : 0) - borrow;
            borrow = t < 0 ? 1 : 0;
            limb[i] = uint32_t(t + (borrow << 32));
        }
        while (used > 0 && limb[used - 1] == 0) --used;
    }
};

// The double nearest q·2^e (q > 0), `sticky` if the true value lies above
// q·2^e by less than 2^e; errno ERANGE where it overflows, or underflows
// (below the least normal and inexact).
double round_to_double(uint64_t q, int e, bool sticky, bool negative) {
    const uint64_t sign = negative ? 0x8000000000000000ull : 0;
    int length = 64;
    while ((q >> (length - 1)) == 0) --length;
    int exponent = length - 1 + e;  // of the leading bit
    // Bits kept: 53, or for a subnormal as many as reach down to 2^-1074,
    // so that the mantissa is then the subnormal's bits themselves.
    const int keep = exponent >= -1022 ? 53 : 1075 + exponent;
    uint64_t mantissa = 0;
    bool inexact = sticky;
    if (keep <= 0) {
        inexact = true;
        // Half the least subnormal or less: above the half rounds up to it.
        mantissa = keep == 0 && (q > (1ull << (length - 1)) || sticky) ? 1 : 0;
    } else {
        const int drop = length - keep;
        if (drop > 0) {
            mantissa = q >> drop;
            const uint64_t rest = q & ((1ull << drop) - 1), half = 1ull << (drop - 1);
            inexact = inexact || rest != 0;
            if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) ++mantissa;
        } else {
            mantissa = q << -drop;
        }
        if (keep == 53 && (mantissa >> 53) != 0) {  // rounding carried into a new bit
            mantissa >>= 1;
            ++exponent;
        }
    }
    if (keep < 53) {  // a subnormal (or, carried, the least normal), or zero
        if (mantissa < (1ull << 52) && inexact) c_errors::set(ERANGE);  // underflow: as glibc, only if inexact
        return __builtin_bit_cast(double, sign | mantissa);
    }
    if (exponent > 1023) {
        c_errors::set(ERANGE);
        return __builtin_bit_cast(double, sign | 0x7FF0000000000000ull);
    }
    return __builtin_bit_cast(double, sign | uint64_t(exponent + 1023) << 52 | (mantissa & 0x000FFFFFFFFFFFFFull));
}

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
bool starts(const char* s, const char* word) {
    for (; *word != '\0'; ++s, ++word)
        if (lower(*s) != *word) return false;
    return true;
}
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// An exponent after 'e' or 'p': taken only if digits follow; saturated.
const char* exponent_part(const char* s, long& exponent) {
    const char* p = s + 1;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return s;
    long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value < 100000) value = value * 10 + (*p - '0');
    exponent = negative ? -value : value;
    return p;
}

double hexadecimal(const char* s, const char** end, bool negative) {
    uint64_t q = 0;
    bool sticky = false, any = false;
    long shift = 0;  // binary exponent of q's last bit
    int significant = 0;
    bool point = false;
    for (;; ++s) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        const int v = hex_value(*s);
        if (v < 0) break;
        any = true;
        if (significant < 15) {
            q = q << 4 | unsigned(v);
            if (q != 0) ++significant;
            if (point) shift -= 4;
        } else {
            if (v != 0) sticky = true;
            if (!point) shift += 4;
        }
    }
    if (!any) return 0;  // the caller backs off to the "0"
    long exponent = 0;
    if (*s == 'p' || *s == 'P') s = exponent_part(s, exponent);
    *end = s;
    if (q == 0) return negative ? -0.0 : 0.0;
    long e = shift + exponent;
    if (e > 4000) e = 4000;
    if (e < -4000) e = -4000;
    return round_to_double(q, int(e), sticky, negative);
}

}  // namespace

extern "C" {

double C_NAME(strtod)(const char* text, char** end) {
    const char* s = text;
    while (is_space(*s)) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    const char* stop = text;
    double result = 0;
    if (starts(s, "inf")) {
        stop = s + (starts(s, "infinity") ? 8 : 3);
        result = __builtin_inf();
        if (negative) result = -result;
    } else if (starts(s, "nan")) {
        stop = s + 3;
        if (*stop == '(') {  // nan(n-char-sequence)
            const char* p = stop + 1;
            while ((*p >= '0' && *p <= '9') || (lower(*p) >= 'a' && lower(*p) <= 'z') || *p == '_') ++p;
            if (*p == ')') stop = p + 1;
        }
        result = negative ? -__builtin_nan("") : __builtin_nan("");
    } else if (s[0] == '0' && lower(s[1]) == 'x' &&
               (hex_value(s[2]) >= 0 || (s[2] == '.' && hex_value(s[3]) >= 0))) {
        result = hexadecimal(s + 2, &stop, negative);
    } else {
        static char digits[kMostDigits];
        int count = 0;
        bool sticky = false, any = false, point = false;
        long exponent = 0;  // of the last digit kept
        const char* p = s;
        for (;; ++p) {
            if (*p == '.' && !point) {
                point = true;
                continue;
            }
            if (*p < '0' || *p > '9') break;
            any = true;
            if (count == 0 && *p == '0') {
                if (point) --exponent;
                continue;
            }
            if (count < kMostDigits) {
                digits[count++] = char(*p - '0');
                if (point) --exponent;
            } else {
                if (*p != '0') sticky = true;
                if (!point) ++exponent;
            }
        }
        if (any) {
            if (*p == 'e' || *p == 'E') {
                long e = 0;
                p = exponent_part(p, e);
                exponent += e;
            }
            stop = p;
            if (count == 0) {
                result = negative ? -0.0 : 0.0;
            } else if (exponent + count > 310) {
                c_errors::set(ERANGE);
                result = negative ? -__builtin_inf() : __builtin_inf();
            } else if (exponent + count < -330) {
                c_errors::set(ERANGE);
                result = negative ? -0.0 : 0.0;
            } else {
                static big d, scale;
                d.set(0);
                for (int i = 0; i < count; ++i) d.multiply_add(10, uint32_t(digits[i]));
                if (d.used == 0) d.set(uint32_t(digits[0]));
                uint64_t q = 0;
                int e2;
                if (exponent >= 0) {
                    for (long i = 0; i < exponent; ++i) d.multiply_add(5, 0);
                    const int length = d.bits();
                    const int drop = length > 64 ? length - 64 : 0;
                    for (int i = 0; i < 64 && i + drop < length; ++i)
                        if (d.bit(i + drop)) q |= 1ull << i;
                    for (int i = 0; i < drop && !sticky; ++i) sticky = d.bit(i);
                    e2 = int(exponent) + drop;
                } else {
                    scale.set(1);
                    for (long i = 0; i < -exponent; ++i) scale.multiply_add(5, 0);
                    // q = D·2^j / 5^-E with 63 or 64 bits (j < 0: the divisor doubled -j times).
                    const int j = scale.bits() - d.bits() + 63;
                    if (j >= 0)
                        d.shift_left(j);
                    else
                        scale.shift_left(-j);
                    const int quotient_bits = d.bits() - scale.bits() + 1;
                    scale.shift_left(quotient_bits > 0 ? quotient_bits - 1 : 0);
                    for (int i = quotient_bits - 1; i >= 0; --i) {
                        q <<= 1;
                        if (d.compare(scale) >= 0) {
                            d.subtract(scale);
                            q |= 1;
                        }
                        // scale halves: shift right by one bit.
                        for (int w = 0; w < scale.used; ++w)
                            scale.limb[w] = scale.limb[w] >> 1 | (w + 1 < scale.used ? scale.limb[w + 1] << 31 : 0);
                        while (scale.used > 0 && scale.limb[scale.used - 1] == 0) --scale.used;
                    }
                    sticky = sticky || d.used != 0;
                    e2 = int(exponent) - j;
                }
                result = round_to_double(q, e2, sticky, negative);
            }
        }
    }
    if (end != nullptr) *end = const_cast<char*>(stop);
    return result;
}

double C_NAME(atof)(const char* text) { return C_NAME(strtod)(text, nullptr); }

}  // extern "C"
