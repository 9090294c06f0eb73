// The digits of a double in fixed notation, exact: the decimal digits of its
// binary value, rounded half to even. Everything is integer arithmetic without
// division wider than 32 bits, so the same code serves 16-bit and 32-bit
// builds and needs no run-time library.
#include "platform/format/exact_decimal.h"

#include <stdint.h>

namespace format {
namespace {

// An unsigned integer of up to 1152 bits in 16-bit limbs, least significant
// first: wide enough for the largest double as an integer, and for
// any double below 2^53 times 10^kMostExactDecimals.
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
            const uint32_t product = uint32_t(limbs_[i]) * factor + carry;
            limbs_[i] = uint16_t(product);
            carry = product >> 16;
        }
        if (carry != 0) limbs_[used_++] = uint16_t(carry);
    }

    void add_one() {
        for (unsigned i = 0; i < used_; ++i)
            if (++limbs_[i] != 0) return;
        limbs_[used_++] = 1;
    }

    void shift_left(unsigned bits) {
        if (is_zero()) return;
        const unsigned limbs = bits / 16, rest = bits % 16;
        limbs_[used_] = 0;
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
        const bool half = bit(bits - 1);
        bool below_half = false;
        for (unsigned i = 0; i + 1 < bits && !below_half; ++i) below_half = bit(i);
        shift_right(bits);
        if (half && (below_half || is_odd())) add_one();
    }

    // Divides by `divisor` (below 2^16) and returns the remainder.
    uint16_t divide(uint16_t divisor) {
        uint32_t remainder = 0;
        for (unsigned i = used_; i-- > 0;) {
            const uint32_t part = (remainder << 16) | limbs_[i];
            limbs_[i] = uint16_t(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return uint16_t(remainder);
    }

private:
    static constexpr unsigned kLimbs = 72;

    bool bit(unsigned index) const { return index / 16 < used_ && (limbs_[index / 16] >> (index % 16) & 1); }

    void shift_right(unsigned bits) {
        const unsigned limbs = bits / 16, rest = bits % 16;
        if (limbs >= used_) {
            used_ = 0;
            return;
        }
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
    unsigned used_ = 0;
};

// The decimal digits of n, at least `minimum` of them, with a point before the
// last `fraction` digits. Returns their count, the point included.
unsigned decimal_digits(big_number n, unsigned minimum, unsigned fraction, char* out) {
    char reversed[kFixedDigitsCapacity];
    unsigned count = 0;
    while (!n.is_zero() && count + 4 <= sizeof reversed) {
        uint16_t group = n.divide(10000);
        for (int i = 0; i < 4; ++i, group /= 10) reversed[count++] = char('0' + group % 10);
    }
    while (count > minimum && reversed[count - 1] == '0') --count;
    while (count < minimum) reversed[count++] = '0';
    unsigned length = 0;
    while (count-- > 0) {
        out[length++] = reversed[count];
        if (count == fraction && fraction != 0) out[length++] = '.';
    }
    return length;
}

}  // namespace

// The exact value of a finite double is m * 2^e. A whole number (e >= 0) has
// only zeros after the point; otherwise m * 10^precision / 2^-e, rounded to an
// integer, gives every digit printed.
fixed_digits exact_fixed(uint64_t bits, unsigned precision, char* out) {
    const unsigned biased = unsigned(bits >> 52) & 0x7FF;
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t(1) << 52;
        exponent = int(biased) - 1075;
    }
    big_number n(mantissa);
    if (exponent >= 0) {
        n.shift_left(unsigned(exponent));
        unsigned length = decimal_digits(n, 1, 0, out);
        if (precision != 0) out[length++] = '.';
        return {length, precision};
    }
    const unsigned computed = precision < kMostExactDecimals ? precision : kMostExactDecimals;
    unsigned i = 0;
    for (; i + 4 <= computed; i += 4) n.multiply(10000);
    for (; i < computed; ++i) n.multiply(10);
    n.shift_right_rounded(unsigned(-exponent));
    return {decimal_digits(n, computed + 1, computed, out), precision - computed};
}

}  // namespace format
