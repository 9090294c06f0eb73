// The console's formatter (the host's and DOS's) against glibc's printf: the same text for
// every conversion the formatter takes, %f exact to the last digit.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/format/format.h"

namespace {

// Returns the text and the returned length joined by a bar, so one string comparison checks both.
// `size` must lie between 1 and 1024: 0 would wrap `size - 1`, and more would promise room that
// `text` lacks.
std::string dos_format(unsigned size, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    const unsigned length = format_text(text, size, format, args);
    va_end(args);
    // The length counts the whole text, even the part that was cut, while the buffer holds at most
    // `size - 1` characters and the terminator. EXPECT rather than ASSERT, since ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_EQ(std::strlen(text), std::min<size_t>(length, size - 1));
    return std::string(text) + "|" + std::to_string(length);
}

// `vsnprintf` also returns the uncut length, so cut texts compare equal to those of `dos_format`
// only if both count alike.
std::string host_format(unsigned size, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, size, format, args);
    va_end(args);
    return std::string(text) + "|" + std::to_string(length);
}

TEST(DosFormat, DoublesAtEveryPrecisionAsThePrintfOfTheHost) {
    // 0.5, 1.5 and 2.5 are exact in binary, so `%.0f` meets true ties, which go to the even digit:
    // 0, 2, 2. The longest text, -DBL_MAX with `%.20f`, has 1 + 309 + 1 + 20 = 331 characters and
    // fits the buffer.
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            -2.5,
                            0.125,
                            0.0000005,
                            0.0000015,
                            0.0000025,
                            1e-7,
                            0.1,
                            1.0 / 3,
                            2.0 / 3,
                            2550.0,
                            318.0,
                            49.999999999,
                            999999.9999995,
                            123456.789,
                            4294967296.5,
                            9007199254740993.0,
                            1e15,
                            1e22,
                            1e300,
                            DBL_MAX,
                            -DBL_MAX,
                            DBL_MIN,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double value : cases)
        for (const char* format : {"%f", "%.0f", "%.1f", "%.3f", "%.10f", "%.20f"})
            EXPECT_EQ(dos_format(1024, format, value), host_format(1024, format, value)) << format << " " << value;
}

TEST(DosFormat, NotANumber) { EXPECT_EQ(dos_format(64, "%f", std::nan("")), "nan|3"); }

// Random bit patterns over the whole exponent range, and values near the
// rounding boundaries of six decimals.
TEST(DosFormat, RandomDoublesAsThePrintfOfTheHost) {
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(2550);
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        // The shift leaves 53 bits, which a double holds exactly. The cast to int comes before the
        // minus, or the negation would be unsigned.
        if (i % 2) value = std::ldexp(double(random() >> 11), -int(random() % 80));  // 0 to 2^53, fine fractions
        ASSERT_EQ(dos_format(1024, "%f", value), host_format(1024, "%f", value)) << value;
    }
    for (uint32_t k = 0; k < 100000; ++k) {
        // For k = 1 this is 1500 / 1e9 = 0.0000015, halfway between two texts of six decimals.
        // Which side the stored double lies on decides the last digit.
        const double value = (k * 1000 + 500) / 1e9;  // 0.0000005 steps: ties in decimal, not in binary
        ASSERT_EQ(dos_format(64, "%f", value), host_format(64, "%f", value)) << value;
    }
}

TEST(DosFormat, IntegersStringsAndCharacters) {
    struct row {
        const char* format;
        long long value;
    };
    for (const unsigned value : {0u, 1u, 9u, 10u, 255u, 2550u, 65535u, 4294967295u}) {
        EXPECT_EQ(dos_format(64, "%u pages", value), host_format(64, "%u pages", value));
        EXPECT_EQ(dos_format(64, "%x %X", value, value), host_format(64, "%x %X", value, value));
    }
    // The lowest int has no positive counterpart in int, so its digits cannot come from a plain
    // negation.
    for (const int value : {0, -1, 7, -2147483647 - 1, 2147483647})
        EXPECT_EQ(dos_format(64, "%d|%i", value, value), host_format(64, "%d|%i", value, value));
    // The casts give `%llu` and `%llx` the unsigned type they read. -1 then prints as
    // 18446744073709551615 and sixteen f's.
    for (const long long value : {0LL, -1LL, (-9223372036854775807LL - 1), 9223372036854775807LL})
        EXPECT_EQ(dos_format(64, "%lld %llu %llx", value, (unsigned long long)value, (unsigned long long)value),
                  host_format(64, "%lld %llu %llx", value, (unsigned long long)value, (unsigned long long)value));
    EXPECT_EQ(dos_format(64, "%ld %lu", -5L, 5UL), host_format(64, "%ld %lu", -5L, 5UL));
    EXPECT_EQ(dos_format(64, "%s/%c/%%", "text", 'c'), host_format(64, "%s/%c/%%", "text", 'c'));
}

TEST(DosFormat, ACutTextStillEndsAndCountsInFull) {
    // The full text has 16 characters. Size 1 leaves room for the terminator alone, 5 keeps
    // "2550", 13 and 14 cut before and after the F, and 64 cuts nothing. For size 5 both sides
    // give "2550|16".
    for (const unsigned size : {1u, 2u, 5u, 13u, 14u, 64u})
        EXPECT_EQ(dos_format(size, "%f FPS\n", 2550.0), host_format(size, "%f FPS\n", 2550.0)) << size;
}

}  // namespace
