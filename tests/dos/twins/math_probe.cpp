// The math calls on the generated table (tests/shared/math_table.h): for each
// function the bits of every result folded into one value, and the first
// results in full. The DOS program in DOSBox and its host build print the
// same; on the host the results are held against glibc's (math_test.cpp).
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include "math_table.h"

namespace {

using namespace math_table;

double call(int f, double x, double y) {
    switch (f) {
    case sqrt_: return sqrt(x);
    case sin_: return sin(x);
    case cos_: return cos(x);
    case tan_: return tan(x);
    case atan_: return atan(x);
    case atan2_: return atan2(x, y);
    case exp_: return exp(x);
    case log_: return log(x);
    case pow_: return pow(x, y);
    case floor_: return floor(x);
    case ceil_: return ceil(x);
    case fabs_: return fabs(x);
    default: return fmod(x, y);
    }
}

uint64_t bits_of(double d) {
    if (d != d) return 0x7FF8000000000000ull;  // every NaN alike: which one is no part of the contract
    return __builtin_bit_cast(uint64_t, d);
}

}  // namespace

int main() {
    for (int f = 0; f < kFunctions; ++f) {
        uint32_t fold = 2166136261u;
        for (int n = 0; n < count(f); ++n) {
            double x, y;
            arguments(f, n, x, y);
            const uint64_t b = bits_of(call(f, x, y));
            for (int i = 0; i < 8; ++i) fold = (fold ^ uint32_t((b >> (8 * i)) & 0xFF)) * 16777619u;
            if (n % 50 == 0)
                printf("%s %d: %08lx%08lx\n", kNames[f], n, (unsigned long)(b >> 32), (unsigned long)(b & 0xFFFFFFFFu));
        }
        printf("%s: %d results, folded %08lx\n", kNames[f], count(f), (unsigned long)fold);
    }
    return 0;
}
