// The digits of a double's magnitude in fixed notation, exact to the last one.
#pragma once
#include <stdint.h>

namespace format {

// Digits after the point computed exactly; a longer precision adds zeros,
// exact for whole numbers and for every value whose binary fraction ends
// within this many decimals (all but the tiniest values).
constexpr unsigned kMostExactDecimals = 330;
// Room for the largest double's 309 integer digits, or for kMostExactDecimals
// decimals of a value below 2^53, and the point.
constexpr unsigned kFixedDigitsCapacity = 360;

struct fixed_digits {
    unsigned length;          // characters written to out, the point included
    unsigned trailing_zeros;  // zeros that follow them, not written
};

// The magnitude of the finite double with these bits (the sign bit is
// ignored), rounded half to even to `precision` decimals: the integer digits,
// and if precision > 0 the point and the decimals. `out` holds
// kFixedDigitsCapacity characters.
fixed_digits exact_fixed(uint64_t bits, unsigned precision, char* out);

}  // namespace format
