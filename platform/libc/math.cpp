// <math.h>'s sqrt sin cos tan atan atan2 exp log pow floor ceil fabs fmod,
// the same results on every target and on the host, within an ulp of glibc's.
// sqrt is the x87's FSQRT, correctly rounded; the others are plain double
// arithmetic and bit work, because an x87's own FSIN, FPATAN, F2XM1 and FYL2X
// are not the same on every machine (and DOSBox computes them otherwise
// again), and FPREM's quotient is inexact there. The x87 runs at double
// precision inside each call, so that its sums round as SSE's do.
#include <errno.h>
#include <stdint.h>

#include "platform/libc/c_name.h"
#include "platform/libc/errors.h"

namespace {

double from_bits(uint64_t bits) { return __builtin_bit_cast(double, bits); }
uint64_t bits_of(double x) { return __builtin_bit_cast(uint64_t, x); }

constexpr uint64_t kSign = 0x8000000000000000ull, kExponent = 0x7FF0000000000000ull,
                   kFraction = 0x000FFFFFFFFFFFFFull;

bool is_nan(double x) { return (bits_of(x) & ~kSign) > kExponent; }
bool is_infinite(double x) { return (bits_of(x) & ~kSign) == kExponent; }
double infinity() { return __builtin_inf(); }
double not_a_number() { return __builtin_nan(""); }
int exponent_of(double x) { return int((bits_of(x) & kExponent) >> 52) - 1023; }

// floor and ceil on the bits: exact, and -0 kept.
double floor_bits(double x, bool upward) {
    const int e = exponent_of(x);
    if (e >= 52 || is_nan(x)) return x;
    const bool negative = (bits_of(x) & kSign) != 0;
    if (e < 0) {
        if (x == 0) return x;
        if (upward) return negative ? from_bits(kSign) : 1.0;
        return negative ? -1.0 : 0.0;
    }
    const uint64_t fraction_mask = kFraction >> e;
    const uint64_t bits = bits_of(x);
    if ((bits & fraction_mask) == 0) return x;
    const double truncated = from_bits(bits & ~fraction_mask);
    if (upward && !negative) return truncated + 1;
    if (!upward && negative) return truncated - 1;
    return truncated;
}


// The x87's precision control at 53 bits while a call runs (no effect where
// the arithmetic is SSE's).
class double_precision {
public:
    double_precision() {
        __asm__ __volatile__("fnstcw %0" : "=m"(saved_));
        const uint16_t control = uint16_t((saved_ & ~0x0300u) | 0x0200u);
        __asm__ __volatile__("fldcw %0" : : "m"(control));
    }
    ~double_precision() { __asm__ __volatile__("fldcw %0" : : "m"(saved_)); }
    double_precision(const double_precision&) = delete;
    double_precision& operator=(const double_precision&) = delete;

private:
    uint16_t saved_;
};

// A value kept from being folded or reordered across this point.
double held(double x) {
    volatile double v = x;
    return v;
}

// x * 2^n, exact unless the result is subnormal, in steps that keep each
// factor a normal double.
double scale(double x, int n) {
    while (n > 1023) {
        x *= from_bits(uint64_t(1023 + 1023) << 52);
        n -= 1023;
        if (is_infinite(x)) return x;
    }
    while (n < -1022) {
        x *= from_bits(uint64_t(1023 - 1022) << 52);
        n += 1022;
        if (x == 0) return x;
    }
    return x * from_bits(uint64_t(1023 + n) << 52);
}

// Sums and products with their rounding errors (no fused multiply-add: a
// product's halves by Veltkamp's split).
struct pair {
    double hi, lo;
};
pair two_sum(double a, double b) {
    const double s = held(a + b);
    const double bb = held(s - a);
    return {s, (a - (s - bb)) + (b - bb)};
}
pair fast_two_sum(double a, double b) {  // |a| >= |b|
    const double s = held(a + b);
    return {s, b - (s - a)};
}
pair split(double a) {
    const double c = held(134217729.0 * a);  // 2^27 + 1
    const double hi = held(c - (c - a));
    return {hi, a - hi};
}
pair two_product(double a, double b) {
    const double p = held(a * b);
    const pair x = split(a), y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// π/2 in three parts of 33 bits, so that n × part is exact for n below 2^20.
constexpr double kHalfPi1 = 0x1.921fb544p+0, kHalfPi2 = 0x1.0b4611a6p-34, kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kHalfPi = 0x1.921fb54442d18p+0, kHalfPiLow = 0x1.1a62633145c07p-54;
constexpr double kPi = 0x1.921fb54442d18p+1, kPiLow = 0x1.1a62633145c07p-53;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// ln 2 in a part of 42 bits and the rest: k × high part is exact for |k| < 2^11.
constexpr double kLn2High = 0x1.62e42fefa38p-1, kLn2Low = 0x1.ef35793c7673p-45;
constexpr double kOverLn2 = 0x1.71547652b82fep+0;

// The reduced argument of sin, cos and tan: x = n·π/2 + (hi + lo), |hi| <= π/4.
// Exact enough below 2^20·π/2; above, the reduction keeps its relative error
// (the results there are as good as the π they were reduced with).
struct reduced {
    int quadrant;
    double hi, lo;
};
// 2/π's binary fraction, 32 bits a word, to beyond what the largest double needs.
constexpr uint32_t kTwoOverPiBits[40] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D};

// The reduction of x >= 2^20 with 2/π to 224 bits past x's own: x·2/π
// formed exactly as an integer of 32-bit words from the significand and the
// words of 2/π that x's exponent leaves below 4; its two lowest whole bits
// are the quadrant, the fraction's top 126 bits the reduced argument.
reduced reduce_large(double x) {
    const uint64_t bits = bits_of(x);
    const uint64_t m = (bits & kFraction) | (1ull << 52);
    const int e2 = int((bits & kExponent) >> 52) - 1075;  // x = m·2^e2
    const int first = e2 >= 2 ? (e2 - 2) / 32 : 0;
    constexpr int kWords = 7;
    uint32_t product[kWords + 2] = {};  // least significant word first
    const uint32_t m_words[2] = {uint32_t(m), uint32_t(m >> 32)};
    for (int i = 0; i < kWords; ++i) {
        const uint32_t w = kTwoOverPiBits[first + kWords - 1 - i];
        uint64_t carry = 0;
        for (int j = 0; j < 2; ++j) {
            const uint64_t t = uint64_t(w) * m_words[j] + product[i + j] + carry;
            product[i + j] = uint32_t(t);
            carry = t >> 32;
        }
        for (int k = i + 2; carry != 0 && k < kWords + 2; ++k) {
            const uint64_t t = uint64_t(product[k]) + carry;
            product[k] = uint32_t(t);
            carry = t >> 32;
        }
    }
    const int fraction_bits = 32 * (first + kWords) - e2;
    auto bit = [&](int n) { return (product[n / 32] >> (n % 32)) & 1u; };
    auto chunk = [&](int top, int count) {  // `count` bits from bit `top` down
        uint64_t v = 0;
        for (int n = top; n > top - count; --n) v = v << 1 | bit(n);
        return v;
    };
    int quadrant = int(bit(fraction_bits) | bit(fraction_bits + 1) << 1);
    uint64_t c1 = chunk(fraction_bits - 1, 42), c2 = chunk(fraction_bits - 43, 42), c3 = chunk(fraction_bits - 85, 42);
    double sign = 1;
    if (c1 >> 41) {  // past one half: the next quadrant, from below
        ++quadrant;
        sign = -1;
        // 1 - fraction, in the three chunks' 126 bits.
        const uint64_t mask = (1ull << 42) - 1;
        c3 = (~c3 & mask) + 1;
        c2 = (~c2 & mask) + (c3 >> 42);
        c1 = (~c1 & mask) + (c2 >> 42);
        c3 &= mask;
        c2 &= mask;
    }
    const pair f = fast_two_sum(double(c1) * 0x1p-42, double(c2) * 0x1p-84 + double(c3) * 0x1p-126);
    const pair r = two_product(f.hi, kHalfPi);
    const pair reduced_pair = fast_two_sum(r.hi, r.lo + (f.hi * kHalfPiLow + f.lo * kHalfPi));
    return {quadrant & 3, sign * reduced_pair.hi, sign * reduced_pair.lo};
}

reduced reduce(double x) {
    if (x > -0x1.921fb54442d18p-1 && x < 0x1.921fb54442d18p-1) return {0, x, 0};
    if (x >= 0x1p20 || x <= -0x1p20) {
        if (x > 0) return reduce_large(x);
        const reduced r = reduce_large(-x);
        return {(4 - r.quadrant) & 3, -r.hi, -r.lo};
    }
    const double n = floor_bits(x * kTwoOverPi + 0.5, false);
    const double a = held(x - n * kHalfPi1);  // exact: n·part has few bits and nearly cancels x
    const double b = n * kHalfPi2;
    const pair r1 = two_sum(a, -b);
    const pair r2 = two_sum(r1.hi, r1.lo - n * kHalfPi3);
    const int64_t whole = int64_t(n);
    return {int(whole & 3), r2.hi, r2.lo};
}

// sin and cos of hi + lo, |hi| <= π/4, lo small beside it: Taylor series to
// beyond double precision.
double sin_kernel(double x, double lo) {
    const double z = x * x;
    const double tail =
        z * (-1.0 / 6 +
             z * (1.0 / 120 +
                  z * (-1.0 / 5040 +
                       z * (1.0 / 362880 +
                            z * (-1.0 / 39916800 +
                                 z * (1.0 / 6227020800 + z * (-1.0 / 1307674368000 + z * (1.0 / 355687428096000))))))));
    return x + (x * tail + lo * (1 - z * 0.5));
}
double cos_kernel(double x, double lo) {
    const double z = x * x;
    const double tail =
        z * z *
        (1.0 / 24 +
         z * (-1.0 / 720 +
              z * (1.0 / 40320 +
                   z * (-1.0 / 3628800 +
                        z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000)))))));
    const double half = z * 0.5;
    const double w = 1 - half;
    return w + (((1 - w) - half) + (tail - x * lo));
}

// atan of |t| <= 0.44: its series.
double atan_series(double t) {
    const double z = t * t;
    double sum = 0;
    for (int k = 45; k >= 3; k -= 2) sum = z * (((k / 2) % 2 == 1 ? -1.0 : 1.0) / k + sum);
    return t + t * sum;
}

// atan of x >= 0, as atan(c) + atan((x - c) / (1 + x·c)) around c = 0, 1/2, 1,
// 3/2, or π/2 - atan(1/x) beyond.
double atan_positive(double x) {
    static const double kAtanHigh[] = {0x1.dac670561bb4fp-2, 0x1.921fb54442d18p-1, 0x1.f730bd281f69bp-1,
                                       0x1.921fb54442d18p+0};
    static const double kAtanLow[] = {0x1.a2b7f222f65e2p-56, 0x1.1a62633145c07p-55, 0x1.007887af0cbbdp-56,
                                      0x1.1a62633145c07p-54};
    if (x < 0.4375) return atan_series(x);
    int c;
    double t;
    if (x < 0.6875) {
        c = 0;
        t = (2 * x - 1) / (2 + x);
    } else if (x < 1.1875) {
        c = 1;
        t = (x - 1) / (x + 1);
    } else if (x < 2.4375) {
        c = 2;
        t = (x - 1.5) / (1 + 1.5 * x);
    } else {
        c = 3;
        t = -1 / x;
    }
    return kAtanHigh[c] + (kAtanLow[c] + atan_series(t));
}

// e^(hi + lo): x = k·ln 2 + r, |r| <= ln 2 / 2, e^r by its series.
double exp_pair(double hi, double lo) {
    if (hi > 709.8) return infinity();
    if (hi < -745.2) return 0;
    const double k = floor_bits(hi * kOverLn2 + 0.5, false);
    const double a = held(hi - k * kLn2High);
    const double r = a - (k * kLn2Low - lo);
    // r²·(1/2! + r/3! + ... + r¹³/15!)
    static const double kInverseFactorials[] = {1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040,
                                                1.0 / 40320, 1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800,
                                                1.0 / 479001600, 1.0 / 6227020800, 1.0 / 87178291200,
                                                1.0 / 1307674368000};
    double sum = 0;
    for (int n = 13; n >= 0; --n) sum = kInverseFactorials[n] + r * sum;
    const double tail = r * r * sum;
    const double e = 1 + (r + tail);
    return scale(e, int(k));
}

// ln x for finite x > 0 as hi + lo, to about 2^-64 of itself: x = 2^k·m,
// √½ <= m < √2, ln m = 2·atanh(s) with s = (m - 1)/(m + 1).
pair log_pair(double x) {
    int k = 0;
    if (exponent_of(x) == -1023) {  // subnormal: make it normal first
        x *= 0x1p54;
        k = -54;
    }
    const uint64_t bits = bits_of(x);
    k += int((bits & kExponent) >> 52) - 1023;
    double m = from_bits((bits & kFraction) | 0x3FF0000000000000ull);
    if (m > 0x1.6a09e667f3bcdp+0) {
        m *= 0.5;
        ++k;
    }
    const double f = m - 1;  // exact
    const pair d = fast_two_sum(2, f);  // 2 + f in two parts: f's low bits may not fit beside the 2
    const double s = f / d.hi;
    // s's rounding error: (f - s·(2 + f)) / (2 + f), with s·d.hi formed exactly.
    const pair sd = two_product(s, d.hi);
    const double s_low = (((f - sd.hi) - sd.lo) - s * d.lo) / d.hi;
    // 2·atanh(s) = 2s + (2/3)s³ + s⁵·(2/5 + ...): the s³ term in two parts.
    const pair s2 = two_product(s, s);
    const pair s3 = two_product(s2.hi, s);
    const double s3_low = s3.lo + s2.lo * s;
    const pair cubic = two_product(s3.hi, 0x1.5555555555555p-1);  // 2/3
    const double cubic_low = cubic.lo + s3.hi * 0x1.5555555555555p-55 + s3_low * 0x1.5555555555555p-1;
    const double z = s2.hi;
    const double rest = s3.hi * z *
                        (2.0 / 5 + z * (2.0 / 7 + z * (2.0 / 9 + z * (2.0 / 11 + z * (2.0 / 13 + z * (2.0 / 15 +
                                    z * (2.0 / 17 + z * (2.0 / 19 + z * (2.0 / 21)))))))));
    pair sum = fast_two_sum(2 * s, cubic.hi);
    double low = sum.lo + (2 * s_low + cubic_low + rest);
    const pair ln_m = fast_two_sum(sum.hi, low);
    // + k·ln 2 in two parts.
    const double kh = double(k) * kLn2High;  // exact
    const pair whole = two_sum(kh, ln_m.hi);
    low = whole.lo + (ln_m.lo + double(k) * kLn2Low);
    return fast_two_sum(whole.hi, low);
}

bool is_integer(double y) { return floor_bits(y, false) == y; }
bool is_odd_integer(double y) {
    if (!is_integer(y) || y > 0x1p53 || y < -0x1p53) return false;
    const double half = y * 0.5;
    return floor_bits(half, false) != half;
}

}  // namespace

extern "C" {

double C_NAME(fabs)(double x) { return from_bits(bits_of(x) & ~kSign); }
double C_NAME(floor)(double x) { return floor_bits(x, false); }
double C_NAME(ceil)(double x) { return floor_bits(x, true); }

double C_NAME(sqrt)(double x) {
    if (x < 0) {
        c_errors::set(EDOM);
        return not_a_number();
    }
    double_precision precision;
    double root;
    __asm__("fsqrt" : "=t"(root) : "0"(x));
    return held(root);
}

// The remainder of x / y with x's sign, exact: y's multiples taken off
// x's magnitude by binary long division on the significands.
double C_NAME(fmod)(double x, double y) {
    if (is_nan(x) || is_nan(y)) return x + y;
    if (is_infinite(x) || y == 0) {
        c_errors::set(EDOM);
        return not_a_number();
    }
    if (is_infinite(y) || x == 0) return x;
    const uint64_t sign = bits_of(x) & kSign;
    const uint64_t xb = bits_of(x) & ~kSign, yb = bits_of(y) & ~kSign;
    if (xb < yb) return x;
    // Significands with the implicit bit, and their exponents (subnormals normalised).
    auto unpack = [](uint64_t b, int& e) {
        e = int(b >> 52);
        uint64_t m = b & kFraction;
        if (e == 0) {
            e = 1;
            while ((m & (1ull << 52)) == 0) {
                m <<= 1;
                --e;
            }
        } else {
            m |= 1ull << 52;
        }
        return m;
    };
    int ex, ey;
    uint64_t mx = unpack(xb, ex), my = unpack(yb, ey);
    for (; ex > ey; --ex) {
        if (mx >= my) mx -= my;
        mx <<= 1;
    }
    if (mx >= my) mx -= my;
    if (mx == 0) return from_bits(sign);
    while ((mx & (1ull << 52)) == 0) {
        mx <<= 1;
        --ey;
    }
    uint64_t bits;
    if (ey >= 1) {
        bits = (uint64_t(ey) << 52) | (mx & kFraction);
    } else {
        bits = mx >> (1 - ey);  // subnormal: exact, since |result| < |y|
    }
    return from_bits(bits | sign);
}

double C_NAME(sin)(double x) {
    if (is_nan(x)) return x;
    if (x == 0) return x;  // ±0 kept
    if (is_infinite(x)) return c_errors::set(EDOM), not_a_number();
    double_precision precision;
    const reduced r = reduce(x);
    switch (r.quadrant) {
    case 0: return held(sin_kernel(r.hi, r.lo));
    case 1: return held(cos_kernel(r.hi, r.lo));
    case 2: return held(-sin_kernel(r.hi, r.lo));
    default: return held(-cos_kernel(r.hi, r.lo));
    }
}

double C_NAME(cos)(double x) {
    if (is_nan(x)) return x;
    if (is_infinite(x)) return c_errors::set(EDOM), not_a_number();
    double_precision precision;
    const reduced r = reduce(x);
    switch (r.quadrant) {
    case 0: return held(cos_kernel(r.hi, r.lo));
    case 1: return held(-sin_kernel(r.hi, r.lo));
    case 2: return held(-cos_kernel(r.hi, r.lo));
    default: return held(sin_kernel(r.hi, r.lo));
    }
}

double C_NAME(tan)(double x) {
    if (is_nan(x)) return x;
    if (x == 0) return x;  // ±0 kept
    if (is_infinite(x)) return c_errors::set(EDOM), not_a_number();
    double_precision precision;
    const reduced r = reduce(x);
    const double s = sin_kernel(r.hi, r.lo), c = cos_kernel(r.hi, r.lo);
    return held((r.quadrant & 1) ? -c / s : s / c);
}

double C_NAME(atan)(double x) {
    if (is_nan(x)) return x;
    if (x == 0) return x;  // ±0 kept
    double_precision precision;
    if (x < 0) return held(-atan_positive(-x));
    return held(atan_positive(x));
}

double C_NAME(atan2)(double y, double x) {
    if (is_nan(x) || is_nan(y)) return x + y;
    double_precision precision;
    const bool y_negative = (bits_of(y) & kSign) != 0, x_negative = (bits_of(x) & kSign) != 0;
    const double sign = y_negative ? -1.0 : 1.0;
    if (y == 0) return x_negative ? sign * kPi : y;  // ±0, or ±π where x is -0 or negative
    if (x == 0) return sign * kHalfPi;
    if (is_infinite(x)) {
        if (is_infinite(y)) return sign * (x_negative ? 3 * 0x1.921fb54442d18p-1 : 0x1.921fb54442d18p-1);
        return x_negative ? sign * kPi : sign * 0.0;
    }
    if (is_infinite(y)) return sign * kHalfPi;
    const double ay = y_negative ? -y : y, ax = x_negative ? -x : x;
    double a;
    if (exponent_of(ay) - exponent_of(ax) > 60) {
        a = kHalfPi + kHalfPiLow;
    } else if (exponent_of(ax) - exponent_of(ay) > 60) {
        a = x_negative ? 0 : ay / ax;
    } else {
        a = atan_positive(ay / ax);
    }
    if (x_negative) a = (kPi - a) + kPiLow;
    return held(sign * a);
}

double C_NAME(exp)(double x) {
    if (is_nan(x)) return x;
    if (is_infinite(x)) return x > 0 ? x : 0.0;
    double_precision precision;
    const double e = exp_pair(x, 0);
    if (is_infinite(e) || e == 0) c_errors::set(ERANGE);
    return held(e);
}

double C_NAME(log)(double x) {
    if (is_nan(x)) return x;
    if (x < 0) return c_errors::set(EDOM), not_a_number();
    if (x == 0) return c_errors::set(ERANGE), -infinity();
    if (is_infinite(x)) return x;
    double_precision precision;
    const pair l = log_pair(x);
    return held(l.hi + l.lo);
}

double C_NAME(pow)(double x, double y) {
    if (y == 0) return 1.0;
    if (x == 1.0) return 1.0;
    if (is_nan(x) || is_nan(y)) return x + y;
    const bool y_odd = is_odd_integer(y);
    const bool x_negative = (bits_of(x) & kSign) != 0;
    if (is_infinite(y)) {
        const double ax = x_negative ? -x : x;
        if (ax == 1.0) return 1.0;
        return (ax > 1.0) == (y > 0) ? infinity() : 0.0;
    }
    if (x == 0) {
        if (y < 0) {
            c_errors::set(ERANGE);
            return y_odd && x_negative ? -infinity() : infinity();
        }
        return y_odd ? x : 0.0;
    }
    if (is_infinite(x)) {
        const double magnitude = y < 0 ? 0.0 : infinity();
        return x_negative && y_odd ? -magnitude : magnitude;
    }
    if (x_negative && !is_integer(y)) return c_errors::set(EDOM), not_a_number();
    double_precision precision;
    pair l = log_pair(x_negative ? -x : x);
    const double estimate = y * l.hi;
    if (!(estimate < 1000 && estimate > -1000)) {  // far past the doubles' range either way
        c_errors::set(ERANGE);
        const double magnitude = estimate > 0 ? infinity() : 0.0;
        return x_negative && y_odd ? -magnitude : magnitude;
    }
    if (y > 0x1p995 || y < -0x1p995) {  // the product's split must not overflow: move 2^53 across
        y *= 0x1p-53;
        l = {l.hi * 0x1p53, l.lo * 0x1p53};
    }
    const pair p = two_product(y, l.hi);
    const double low = p.lo + y * l.lo;
    const pair e = fast_two_sum(p.hi, low);
    double result = exp_pair(e.hi, e.lo);
    if (is_infinite(result) || result == 0) c_errors::set(ERANGE);
    if (x_negative && y_odd) result = -result;
    return held(result);
}

}  // extern "C"
