// 64-bit division and remainder, signed and unsigned, and the bit counts, over
// a table of edge values: on DOS they are the run-time's helpers, on the host
// the processor's; both must print the same. Results are printed as two
// 32-bit halves, so the printing itself needs no 64-bit division. With the
// argument "zero" it divides by zero, which must fault as any division by
// zero does.
#include <stdint.h>

#include <string.h>

#include "platform/console.h"

// Not const: the compiler must not work the results out itself.
uint64_t values[] = {0,
                     1,
                     2,
                     3,
                     7,
                     10,
                     65535,
                     65536,
                     1000000000,
                     0xFFFFFFFFull,
                     0x100000000ull,
                     0x100000001ull,
                     0x1FFFFFFFFull,
                     123456789012345ull,
                     1000000000000000000ull,
                     0x7FFFFFFFFFFFFFFFull,
                     0x8000000000000000ull,
                     0x8000000000000001ull,
                     0xDEADBEEFCAFEBABEull,
                     0xFFFFFFFF00000000ull,
                     0xFFFFFFFFFFFFFFF6ull,  // -10
                     0xFFFFFFFFFFFFFFF9ull,  // -7
                     0xFFFFFFFFFFFFFFFEull,  // -2
                     0xFFFFFFFFFFFFFFFFull};

namespace {

void print(uint64_t x) { console_printf(" %08x%08x", unsigned(x >> 32), unsigned(x & 0xFFFFFFFFu)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "zero") == 0) {
        console_printf("dividing by zero\n");
        const uint64_t zero = values[0];
        console_printf("%u\n", unsigned(values[13] / zero));
        return 0;
    }
    for (uint64_t a : values)
        for (uint64_t b : values) {
            if (b == 0) continue;
            console_printf("%08x%08x %08x%08x u", unsigned(a >> 32), unsigned(a), unsigned(b >> 32), unsigned(b));
            print(a / b);
            print(a % b);
            const int64_t sa = int64_t(a), sb = int64_t(b);
            if (sa == INT64_MIN && sb == -1) {  // the one quotient that does not fit
                console_printf("\n");
                continue;
            }
            console_printf(" s");
            print(uint64_t(sa / sb));
            print(uint64_t(sa % sb));
            console_printf("\n");
        }
    for (uint64_t a : values) {
        console_printf("%08x%08x popcount %d %d ffs %d parity %d", unsigned(a >> 32), unsigned(a),
                       __builtin_popcountll(a), __builtin_popcount(unsigned(a)), __builtin_ffsll(int64_t(a)),
                       __builtin_parityll(a));
        if (a != 0) console_printf(" ctz %d clz %d", __builtin_ctzll(a), __builtin_clzll(a));
        console_printf("\n");
    }
    return 0;
}
