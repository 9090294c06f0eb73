// The math calls on the generated table (math_table.h) against glibc's: each
// result within 1 ulp (NaN where glibc's is NaN, an infinity or a zero of the
// same sign where glibc's is one).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "math_table.h"

extern "C" {
// Declared by hand with C linkage: the linker matches names only, so a parameter list that differs
// from the definition would go unnoticed.
double gfx13_sqrt(double);
double gfx13_sin(double);
double gfx13_cos(double);
double gfx13_tan(double);
double gfx13_atan(double);
double gfx13_atan2(double, double);
double gfx13_exp(double);
double gfx13_log(double);
double gfx13_pow(double, double);
double gfx13_floor(double);
double gfx13_ceil(double);
double gfx13_fabs(double);
double gfx13_fmod(double, double);
}

namespace {

using namespace math_table;

// Calls the function with table index f; y matters only to atan2, pow and fmod. A new index needs
// a case here and in glibc(), or both would fall through to fmod and agree with each other.
double ours(int f, double x, double y) {
    switch (f) {
    case sqrt_: return gfx13_sqrt(x);
    case sin_: return gfx13_sin(x);
    case cos_: return gfx13_cos(x);
    case tan_: return gfx13_tan(x);
    case atan_: return gfx13_atan(x);
    case atan2_: return gfx13_atan2(x, y);
    case exp_: return gfx13_exp(x);
    case log_: return gfx13_log(x);
    case pow_: return gfx13_pow(x, y);
    case floor_: return gfx13_floor(x);
    case ceil_: return gfx13_ceil(x);
    case fabs_: return gfx13_fabs(x);
    default: return gfx13_fmod(x, y);
    }
}

double glibc(int f, double x, double y) {
    switch (f) {
    case sqrt_: return std::sqrt(x);
    case sin_: return std::sin(x);
    case cos_: return std::cos(x);
    case tan_: return std::tan(x);
    case atan_: return std::atan(x);
    case atan2_: return std::atan2(x, y);
    case exp_: return std::exp(x);
    case log_: return std::log(x);
    case pow_: return std::pow(x, y);
    case floor_: return std::floor(x);
    case ceil_: return std::ceil(x);
    case fabs_: return std::fabs(x);
    default: return std::fmod(x, y);
    }
}

// Doubles ordered as integers: the difference counts the doubles between.
int64_t ordered(double d) {
    int64_t i;
    std::memcpy(&i, &d, sizeof i);
    // Negative doubles have the sign bit set and grow downwards as integers, so they are mirrored:
    // -0.0 becomes 0, the same as +0.0, and the smallest negative denormal becomes -1.
    // Neighbouring doubles then differ by 1 across zero too.
    return i < 0 ? INT64_MIN - i : i;
}

TEST(MathTest, EveryResultWithinAnUlpOfGlibcs) {
    for (int f = 0; f < kFunctions; ++f) {
        int worse = 0;
        for (int n = 0; n < count(f); ++n) {
            double x, y;
            arguments(f, n, x, y);
            const double a = ours(f, x, y), b = glibc(f, x, y);
            bool close;
            // NaN goes first because it compares unequal to everything. Infinities and zeros must
            // match exactly, with signbit telling 0.0 from -0.0, which == does not. For the rest,
            // the sign test before the subtraction also keeps the difference of two ordered values
            // within 64 bits.
            if (std::isnan(b) || std::isnan(a)) close = std::isnan(a) && std::isnan(b);
            else if (std::isinf(b) || b == 0 || std::isinf(a) || a == 0) close = a == b && std::signbit(a) == std::signbit(b);
            else close = std::signbit(a) == std::signbit(b) && std::llabs(ordered(a) - ordered(b)) <= 1;
            // Counts every miss but prints only the first five for each function; the check after
            // the loop gives the total.
            if (!close && ++worse <= 5)
                ADD_FAILURE() << kNames[f] << "(" << std::hexfloat << x << ", " << y << ") = " << a << ", glibc " << b;
        }
        EXPECT_EQ(worse, 0) << kNames[f] << ": results further than 1 ulp from glibc's";
    }
}

}  // namespace
