// <stdlib.h>'s numbers: the integer conversions, abs, div and rand.
#include <errno.h>
#include <limits.h>

#include "platform/libc/c_name.h"
#include "platform/libc/errors.h"

namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 36;
}

// The digits of strtol and strtoul: the magnitude as an unsigned long, the
// sign, and whether it overflowed `most` (the largest magnitude the caller
// can give back). `end` is past the last digit used, or the text itself if
// there was none.
struct parsed {
    unsigned long magnitude;
    bool negative, overflow, any;
};
parsed parse(const char* text, const char** end, int base, unsigned long most) {
    parsed p{0, false, false, false};
    const char* s = text;
    while (is_space(*s)) ++s;
    if (*s == '+' || *s == '-') p.negative = *s++ == '-';
    if ((base == 0 || base == 16) && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && digit_value(s[2]) < 16) {
        s += 2;
        base = 16;
    } else if (base == 0) {
        base = s[0] == '0' ? 8 : 10;
    }
    for (int d; (d = digit_value(*s)) < base; ++s) {
        p.any = true;
        if (p.overflow) continue;
        if (p.magnitude > (most - unsigned(d)) / unsigned(base)) {
            p.overflow = true;
            continue;
        }
        p.magnitude = p.magnitude * unsigned(base) + unsigned(d);
    }
    *end = p.any ? s : text;
    return p;
}

bool base_known(int base) { return base == 0 || (base >= 2 && base <= 36); }

unsigned long rand_state = 1;

}  // namespace

extern "C" {

long C_NAME(strtol)(const char* text, char** end, int base) {
    const char* stop = text;
    if (!base_known(base)) return c_errors::set(EINVAL), 0;  // *end untouched, as glibc leaves it
    // The magnitude of LONG_MIN is one more than LONG_MAX's.
    const parsed p = parse(text, &stop, base, (unsigned long)LONG_MAX + 1);
    if (end != nullptr) *end = const_cast<char*>(stop);
    if (p.overflow || (!p.negative && p.magnitude > (unsigned long)LONG_MAX)) {
        c_errors::set(ERANGE);
        return p.negative ? LONG_MIN : LONG_MAX;
    }
    if (p.negative) return p.magnitude == (unsigned long)LONG_MAX + 1 ? LONG_MIN : -long(p.magnitude);
    return long(p.magnitude);
}

// A minus sign negates the magnitude in unsigned arithmetic, as C has it:
// "-1" is ULONG_MAX.
unsigned long C_NAME(strtoul)(const char* text, char** end, int base) {
    const char* stop = text;
    if (!base_known(base)) return c_errors::set(EINVAL), 0;  // *end untouched, as glibc leaves it
    const parsed p = parse(text, &stop, base, ULONG_MAX);
    if (end != nullptr) *end = const_cast<char*>(stop);
    if (p.overflow) {
        c_errors::set(ERANGE);
        return ULONG_MAX;
    }
    return p.negative ? 0UL - p.magnitude : p.magnitude;
}

int C_NAME(atoi)(const char* text) { return int(C_NAME(strtol)(text, nullptr, 10)); }
long C_NAME(atol)(const char* text) { return C_NAME(strtol)(text, nullptr, 10); }

int C_NAME(abs)(int n) noexcept { return n < 0 ? -n : n; }
long C_NAME(labs)(long n) noexcept { return n < 0 ? -n : n; }

// The layouts of div_t and ldiv_t.
struct quotient_and_remainder {
    int quot, rem;
};
struct long_quotient_and_remainder {
    long quot, rem;
};
quotient_and_remainder C_NAME(div)(int numerator, int denominator) noexcept {
    return {numerator / denominator, numerator % denominator};
}
long_quotient_and_remainder C_NAME(ldiv)(long numerator, long denominator) noexcept {
    return {numerator / denominator, numerator % denominator};
}

// The linear congruential sequence of glibc's TYPE_0 generator, the same on
// every target: RAND_MAX is 2^31 - 1 in glibc's headers.
int C_NAME(rand)(void) noexcept {
    rand_state = (rand_state * 1103515245UL + 12345UL) & 0x7FFFFFFFUL;
    return int(rand_state);
}
// As glibc has it, a seed of 0 starts where 1 does.
void C_NAME(srand)(unsigned seed) noexcept { rand_state = seed != 0 ? seed : 1; }

}  // extern "C"
