// The console's formatter. Everything is integer arithmetic without division
// wider than 32 bits, so the same code serves 16-bit and 32-bit builds and
// needs no run-time library.
#include "platform/dos/format.h"

#include <stdint.h>

namespace {

// Stores what fits in the caller's buffer and goes on counting past its end, which is how
// format_text learns the full length. With size 4 and the text "hello", h, e and l are stored,
// finish puts the 0 at index 3 and returns 5.
class sink {
public:
    sink(char* out, unsigned size) : out_(out), size_(size) {}
    void put(char c) {
        if (length_ + 1 < size_) out_[length_] = c;
        ++length_;
    }
    void put(const char* text) {
        while (*text) put(*text++);
    }
    unsigned finish() {
        out_[length_ < size_ ? length_ : size_ - 1] = '\0';
        return length_;
    }

private:
    char* out_;
    unsigned size_;
    unsigned length_ = 0;
};

// An unsigned integer of up to 1152 bits in 16-bit limbs, least significant
// first: wide enough for the largest double times 10^20.
class big_number {
public:
    explicit big_number(uint64_t value) {
        while (value != 0) {
            limbs_[used_++] = uint16_t(value);
            value >>= 16;
        }
    }

    bool is_zero() const { return used_ == 0; }
    bool is_odd() const { return used_ != 0 && (limbs_[0] & 1); }

    void multiply(uint16_t factor) {
        uint32_t carry = 0;
        for (unsigned i = 0; i < used_; ++i) {
            // Even 65535 * 65535 + 65535 is FFFF0000h, so the product with its carry fits 32 bits.
            const uint32_t product = uint32_t(limbs_[i]) * factor + carry;
            limbs_[i] = uint16_t(product);
            carry = product >> 16;
        }
        if (carry != 0) limbs_[used_++] = uint16_t(carry);
    }

    void add_one() {
        for (unsigned i = 0; i < used_; ++i)
            if (++limbs_[i] != 0) return;
        // Either every limb wrapped to 0 or there was none; the carry becomes the new top limb.
        limbs_[used_++] = 1;
    }

    void shift_left(unsigned bits) {
        if (is_zero()) return;
        const unsigned limbs = bits / 16, rest = bits % 16;
        limbs_[used_] = 0;
        // Runs from the top down because a limb is built from itself and the one below, which must
        // still hold their old values. The limb cleared at used_ catches bits leaving the top:
        // 8001h shifted by 4 gives 0010h with 0008h above it.
        for (unsigned i = used_ + 1; i-- > 0;) {
            const uint32_t wide = (uint32_t(limbs_[i]) << rest) | (i > 0 ? uint32_t(limbs_[i - 1]) >> (16 - rest) : 0);
            limbs_[i + limbs] = rest != 0 ? uint16_t(wide) : limbs_[i];
        }
        for (unsigned i = 0; i < limbs; ++i) limbs_[i] = 0;
        used_ += limbs + 1;
        trim();
    }

    // Divides by 2^bits and rounds to nearest, ties to even.
    void shift_right_rounded(unsigned bits) {
        // Needs bits >= 1. At two digits 0.125 arrives as 12.5: half is set, nothing lies below
        // it, and the even 12 stays; 0.375 arrives as 37.5 and becomes 38.
        const bool half = bit(bits - 1);
        bool below_half = false;
        for (unsigned i = 0; i + 1 < bits && !below_half; ++i) below_half = bit(i);
        shift_right(bits);
        // The tie is decided by the quotient's lowest bit, so this test has to follow the shift.
        if (half && (below_half || is_odd())) add_one();
    }

    // Divides by `divisor` (below 2^16) and returns the remainder.
    uint16_t divide(uint16_t divisor) {
        uint32_t remainder = 0;
        for (unsigned i = used_; i-- > 0;) {
            // The remainder is below the divisor, so part fits 32 bits and its quotient fits one
            // limb.
            const uint32_t part = (remainder << 16) | limbs_[i];
            limbs_[i] = uint16_t(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return uint16_t(remainder);
    }

private:
    static constexpr unsigned kLimbs = 72;

    // Bits above the top limb read as 0, so a shift may be longer than the number.
    bool bit(unsigned index) const { return index / 16 < used_ && (limbs_[index / 16] >> (index % 16) & 1); }

    void shift_right(unsigned bits) {
        const unsigned limbs = bits / 16, rest = bits % 16;
        if (limbs >= used_) {
            used_ = 0;
            return;
        }
        // Runs upward, since each limb takes bits from higher ones that must not be overwritten
        // yet.
        for (unsigned i = 0; i + limbs < used_; ++i) {
            const uint32_t low = limbs_[i + limbs];
            const uint32_t high = i + limbs + 1 < used_ ? limbs_[i + limbs + 1] : 0;
            limbs_[i] = uint16_t(((high << 16) | low) >> rest);
        }
        used_ -= limbs;
        trim();
    }

    void trim() {
        while (used_ != 0 && limbs_[used_ - 1] == 0) --used_;
    }

    uint16_t limbs_[kLimbs + 1] = {};
    // The top limb in use is nonzero, and zero uses none. is_zero relies on this, so divide and
    // the shifts trim.
    unsigned used_ = 0;
};

// The decimal digits of n, at least `minimum` of them, with a point before the
// last `fraction` digits.
void put_decimal(sink& out, big_number n, unsigned minimum, unsigned fraction) {
    char digits[360];
    unsigned count = 0;
    // Digits are gathered lowest first, four to a division. For 12 with minimum 3 and fraction 2
    // they are 2, 1, 0, 0; one leading zero is stripped and "0.12" comes out.
    while (!n.is_zero() && count + 4 <= sizeof digits) {
        uint16_t group = n.divide(10000);
        for (int i = 0; i < 4; ++i, group /= 10) digits[count++] = char('0' + group % 10);
    }
    while (count > minimum && digits[count - 1] == '0') --count;
    while (count < minimum) digits[count++] = '0';
    while (count-- > 0) {
        out.put(digits[count]);
        if (count == fraction && fraction != 0) out.put('.');
    }
}

void put_unsigned(sink& out, uint64_t value) { put_decimal(out, big_number(value), 1, 0); }

void put_signed(sink& out, int64_t value) {
    if (value < 0) out.put('-');
    // Negated as unsigned, because the most negative value has no positive counterpart in int64_t.
    put_unsigned(out, value < 0 ? 0 - uint64_t(value) : uint64_t(value));
}

void put_hex(sink& out, uint64_t value, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Skips leading zero digits but stops at shift 0, so that zero still prints one digit.
    int shift = 60;
    while (shift > 0 && (value >> shift) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) out.put(digits[(value >> shift) & 0xF]);
}

// The exact value of a double is m * 2^e; its value times 10^precision,
// rounded to an integer, gives every digit printed.
constexpr unsigned kLargestPrecision = 20;

void put_double(sink& out, double value, unsigned precision) {
    const uint64_t bits = __builtin_bit_cast(uint64_t, value);
    // Taken from the sign bit rather than a comparison, so negative zero prints its minus too.
    const bool negative = (bits >> 63) != 0;
    const unsigned biased = unsigned(bits >> 52) & 0x7FF;
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    if (negative) out.put('-');
    if (biased == 0x7FF) {
        out.put(mantissa != 0 ? "nan" : "inf");
        return;
    }
    // Subnormals have no implied top bit and share the exponent -1074. Otherwise 1075 is the bias
    // 1023 plus the 52 fraction bits: 1.5 has biased exponent 1023, giving 3 * 2^51 times 2^-52.
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t(1) << 52;
        exponent = int(biased) - 1075;
    }
    big_number n(mantissa);
    // Scaling comes before the right shift, which would otherwise drop the fraction digits.
    for (unsigned i = 0; i < precision; ++i) n.multiply(10);
    if (exponent >= 0)
        n.shift_left(unsigned(exponent));
    else
        n.shift_right_rounded(unsigned(-exponent));
    // At least precision + 1 digits, so that a value below 1 keeps a 0 before the point.
    put_decimal(out, n, precision + 1, precision);
}

}  // namespace

extern "C" unsigned format_text(char* text, unsigned size, const char* format, va_list args) {
    sink out(text, size);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        ++p;
        unsigned precision = 6;
        if (*p == '.') {
            precision = 0;
            while (*++p >= '0' && *p <= '9') precision = precision * 10 + unsigned(*p - '0');
            if (precision > kLargestPrecision) precision = kLargestPrecision;
        }
        unsigned longs = 0;
        while (*p == 'l') ++p, ++longs;
        switch (*p) {
        case 'c': out.put(char(va_arg(args, int))); break;
        case 's': out.put(va_arg(args, const char*)); break;
        case 'd':
        case 'i':
            put_signed(out, longs >= 2 ? va_arg(args, long long) : longs ? va_arg(args, long) : va_arg(args, int));
            break;
        case 'u':
            put_unsigned(out, longs >= 2   ? va_arg(args, unsigned long long)
                              : longs ? va_arg(args, unsigned long)
                                      : va_arg(args, unsigned));
            break;
        case 'x':
        case 'X':
            put_hex(out,
                    longs >= 2 ? va_arg(args, unsigned long long) : longs ? va_arg(args, unsigned long) : va_arg(args, unsigned),
                    *p == 'X');
            break;
        case 'f': put_double(out, va_arg(args, double), precision); break;
        case '%': out.put('%'); break;
        // A lone % at the end returns here, before the loop could step past the terminator.
        case '\0': return out.finish();
        default:
            // An unknown conversion is copied out and takes no argument.
            out.put('%');
            out.put(*p);
        }
    }
    return out.finish();
}
