// A program larger than 64 KB and than conventional memory: 1 MB of static
// data written and read back over all of it, and about 300 KB of code, 1024
// functions made by the preprocessor, each checked against one routine that
// computes the same at run time. A chunk of the image loaded wrong or not at
// all shows as a disagreement (or a fault), not as silence.
#include <stdint.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "tests/dos/probes/dpmi_print.h"

namespace {

constexpr uint32_t kStaticBytes = uint32_t(1) << 20;
uint8_t static_block[kStaticBytes];

constexpr int kRounds = 16;

inline uint32_t round_of(uint32_t x, uint32_t n, uint32_t i) {
    x ^= n * 0x9E3779B1u + i;
    x = (x << 5 | x >> 27) + (n + i) * 0x85EBCA6Bu;
    return x;
}

// The routine each generated function must agree with: n at run time.
__attribute__((noinline)) uint32_t by_reference(uint32_t n, uint32_t x) {
    for (uint32_t i = 0; i < kRounds; ++i) x = round_of(x, n, i);
    return x;
}

// Function n: the same rounds with n and every round's constants folded in,
// unrolled, so each is code of its own.
#define GENERATED(n)                                                     \
    __attribute__((noinline)) uint32_t generated_##n(uint32_t x) {       \
        _Pragma("GCC unroll 16") for (uint32_t i = 0; i < kRounds; ++i)  \
            x = round_of(x, n, i);                                       \
        return x;                                                        \
    }
#define SIXTEEN(m, p)                                                                                 \
    m(p##0) m(p##1) m(p##2) m(p##3) m(p##4) m(p##5) m(p##6) m(p##7) m(p##8) m(p##9) m(p##A) m(p##B) \
        m(p##C) m(p##D) m(p##E) m(p##F)
#define TWO_HUNDRED_FIFTY_SIX(m, p)                                                                   \
    SIXTEEN(m, p##0) SIXTEEN(m, p##1) SIXTEEN(m, p##2) SIXTEEN(m, p##3) SIXTEEN(m, p##4)             \
        SIXTEEN(m, p##5) SIXTEEN(m, p##6) SIXTEEN(m, p##7) SIXTEEN(m, p##8) SIXTEEN(m, p##9)         \
            SIXTEEN(m, p##A) SIXTEEN(m, p##B) SIXTEEN(m, p##C) SIXTEEN(m, p##D) SIXTEEN(m, p##E)     \
                SIXTEEN(m, p##F)
#define ALL(m) TWO_HUNDRED_FIFTY_SIX(m, 0x0) TWO_HUNDRED_FIFTY_SIX(m, 0x1) \
    TWO_HUNDRED_FIFTY_SIX(m, 0x2) TWO_HUNDRED_FIFTY_SIX(m, 0x3)

ALL(GENERATED)

using generated_function = uint32_t (*)(uint32_t);
#define ENTRY(n) generated_##n,
const generated_function generated[] = {ALL(ENTRY)};
constexpr uint32_t kGenerated = sizeof generated / sizeof generated[0];

uint8_t pattern(uint32_t i) { return uint8_t(i * 7 + (i >> 8) + (i >> 16)); }

bool static_block_holds() {
    for (uint32_t i = 0; i < kStaticBytes; ++i)
        if (static_block[i] != 0) return false;  // zeroed data starts zero
    for (uint32_t i = 0; i < kStaticBytes; ++i) static_block[i] = pattern(i);
    for (uint32_t i = 0; i < kStaticBytes; ++i)
        if (static_block[i] != pattern(i)) return false;
    return true;
}

bool generated_agree() {
    for (uint32_t n = 0; n < kGenerated; ++n)
        if (generated[n](n ^ 0x5A5A5A5Au) != by_reference(n, n ^ 0x5A5A5A5Au)) return false;
    return true;
}

// The limit of a selector as the processor reads its descriptor.
uint32_t limit_of(uint16_t selector) {
    uint32_t limit;
    asm("lsl %1, %0" : "=r"(limit) : "r"(uint32_t(selector)));
    return limit;
}

// The program's code reaches all of its memory, and its stack (expand-down:
// the limit is its lowest offset less one) ends above the static data and
// below where the stack pointer is: a limit past 1 MB kept whole.
bool limits_hold() {
    uint16_t code, stack;
    uint32_t stack_pointer;
    asm("movw %%cs, %w0\n\tmovw %%ss, %w1\n\tmovl %%esp, %2" : "=r"(code), "=r"(stack), "=r"(stack_pointer));
    const uint32_t data_end = uint32_t(uintptr_t(&static_block[kStaticBytes - 1]));
    return limit_of(code) > stack_pointer && limit_of(stack) > data_end && limit_of(stack) < stack_pointer;
}

}  // namespace

int main() {
    dpmi_test::print_yes_no("code and stack limits past 1 MB", limits_hold());
    dpmi_test::print_yes_no("program above 1 MB", pm32::program_base >= 0x100000u);
    dpmi_test::print_yes_no("1 MB of static data zero, written and read back", static_block_holds());
    dpmi_test::print_yes_no("1024 generated functions agree", kGenerated == 1024 && generated_agree());
    return 0;
}
