// The math calls' table: for each function a generated set of arguments
// across its range (and NaN, the infinities, the zeros and the edges), the
// same on every platform. The DOS programs print each result's bits
// (tests/dos/twins/math_probe.cpp), identical to their host builds; on the host
// each result is held against glibc's, within 1 ulp (math_test.cpp).
#pragma once
#include <stdint.h>

namespace math_table {

enum function { sqrt_, sin_, cos_, tan_, atan_, atan2_, exp_, log_, pow_, floor_, ceil_, fabs_, fmod_, kFunctions };
inline const char* const kNames[kFunctions] = {"sqrt", "sin", "cos", "tan", "atan", "atan2", "exp",
                                               "log", "pow", "floor", "ceil", "fabs", "fmod"};
inline bool takes_two(int f) { return f == atan2_ || f == pow_ || f == fmod_; }

inline double from_bits(uint64_t bits) { return __builtin_bit_cast(double, bits); }

struct generator {
    uint64_t state;
    uint64_t next() {  // a 64-bit linear congruential step, the top bits used
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    }
    double uniform(double low, double high) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }
};

// Arguments every function gets: the special values.
inline const double kSpecial[] = {__builtin_nan(""), __builtin_inf(), -__builtin_inf(), 0.0, -0.0, 1.0, -1.0,
                                  0.5, 2.0, from_bits(1), from_bits(0x000FFFFFFFFFFFFFull),
                                  from_bits(0x7FEFFFFFFFFFFFFFull), from_bits(0x0010000000000000ull)};
constexpr int kRandomCases = 400;

// The n-th argument pair of function f (n below count()).
inline int count(int f) {
    const int special = int(sizeof kSpecial / sizeof kSpecial[0]);
    return takes_two(f) ? special * special + kRandomCases : special + kRandomCases;
}

inline void arguments(int f, int n, double& x, double& y) {
    const int special = int(sizeof kSpecial / sizeof kSpecial[0]);
    y = 1.0;
    const int special_cases = takes_two(f) ? special * special : special;
    if (n < special_cases) {
        x = kSpecial[takes_two(f) ? n / special : n];
        if (takes_two(f)) y = kSpecial[n % special];
        return;
    }
    generator g{uint64_t(f) * 1000003u + uint64_t(n)};
    g.next();
    const int kind = n % 4;
    switch (f) {
    case sin_:
    case cos_:
    case tan_:  // mostly near the quadrants, some far out
        x = kind == 3 ? g.uniform(-1e5, 1e5) : g.uniform(-10, 10);
        break;
    case exp_: x = kind == 3 ? g.uniform(-745, 709) : g.uniform(-20, 20); break;
    case log_:
    case sqrt_: x = kind == 3 ? from_bits(g.next() & 0x7FEFFFFFFFFFFFFFull) : g.uniform(0, 10); break;
    case pow_:
        x = kind == 3 ? g.uniform(-4, 4) : g.uniform(0, 50);
        y = kind == 3 ? double(int64_t(g.uniform(-40, 40))) : g.uniform(-30, 30);
        break;
    case atan2_:
        x = g.uniform(-10, 10);
        y = g.uniform(-10, 10);
        break;
    case fmod_:
        x = kind == 3 ? from_bits(g.next() & 0x7FEFFFFFFFFFFFFFull) : g.uniform(-1e6, 1e6);
        y = g.uniform(-100, 100);
        break;
    default: x = kind == 3 ? from_bits(g.next() & 0xFFEFFFFFFFFFFFFFull) : g.uniform(-1e6, 1e6); break;
    }
}

}  // namespace math_table
