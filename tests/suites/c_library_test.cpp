// The C library's table (c_library_table.h) printed with gfx13's calls and
// with glibc's: every line alike. glibc's rand is its TYPE_0 generator, which
// gfx13's follows (initstate with 8 bytes of state selects it).
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "c_library_table.h"

extern "C" {
// C linkage carries no parameter types, so a declaration here that differs from the definition
// would still link. Keep the two in step by hand.
long gfx13_strtol(const char*, char**, int);
unsigned long gfx13_strtoul(const char*, char**, int);
double gfx13_strtod(const char*, char**);
int gfx13_atoi(const char*);
long gfx13_atol(const char*);
int gfx13_sscanf(const char*, const char*, ...);
int gfx13_snprintf(char*, size_t, const char*, ...);
void gfx13_qsort(void*, size_t, size_t, int (*)(const void*, const void*));
void* gfx13_bsearch(const void*, const void*, size_t, size_t, int (*)(const void*, const void*));
int gfx13_rand();
void gfx13_srand(unsigned);
int gfx13_abs(int);
long gfx13_labs(long);
div_t gfx13_div(int, int);
int gfx13_isalnum(int);
int gfx13_isalpha(int);
int gfx13_isblank(int);
int gfx13_iscntrl(int);
int gfx13_isdigit(int);
int gfx13_isgraph(int);
int gfx13_islower(int);
int gfx13_isprint(int);
int gfx13_ispunct(int);
int gfx13_isspace(int);
int gfx13_isupper(int);
int gfx13_isxdigit(int);
int gfx13_tolower(int);
int gfx13_toupper(int);
int* gfx13___errno_location();
}

namespace {

// Both tables are collected here in turn, because the print callback has no argument to say which
// table it serves.
std::string printed;

// Adds to the text collected so far. One call yields at most 511 characters; vsnprintf cuts the
// rest.
void print(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    printed += text;
}

// random() draws from the state that glibc_srand installed. Its values stay below 2^31, so the
// cast to int loses nothing.
int glibc_rand() { return int(random()); }
void glibc_srand(unsigned seed) {
    // Static because initstate keeps using the array: random() reads and updates it after this
    // function has returned.
    static char state[8];
    initstate(seed, state, sizeof state);
}
// errno is a macro, so the table needs a function that yields its address.
int* glibc_errno() { return &errno; }
// The C++ library overloads std::abs and std::div; plain functions give the table one address with
// one signature.
int glibc_abs(int n) { return std::abs(n); }
long glibc_labs(long n) { return std::labs(n); }
div_t glibc_div(int a, int b) { return std::div(a, b); }

// Clears the shared text first and returns a copy, so the next run neither adds to this result nor
// changes it.
std::string table(const c_library_table::calls& c) {
    printed.clear();
    c_library_table::print(c);
    c_library_table::print_reals(c);
    return printed;
}

TEST(CLibraryTest, TheTablePrintsAsWithGlibc) {
    // Filled by position. The character tests share one type, so two of them swapped would still
    // compile and only show as differing lines; keep the order the same here and in the glibc list
    // below.
    const c_library_table::calls ours{gfx13_strtol, gfx13_strtoul, gfx13_strtod, gfx13_atoi, gfx13_atol, gfx13_sscanf, gfx13_snprintf,
                                      gfx13_qsort, gfx13_bsearch, gfx13_rand, gfx13_srand, gfx13_abs, gfx13_labs,
                                      gfx13_div,
                                      {gfx13_isalnum, gfx13_isalpha, gfx13_isblank, gfx13_iscntrl, gfx13_isdigit,
                                       gfx13_isgraph, gfx13_islower, gfx13_isprint, gfx13_ispunct, gfx13_isspace,
                                       gfx13_isupper, gfx13_isxdigit},
                                      gfx13_tolower, gfx13_toupper, gfx13___errno_location, print};
    const c_library_table::calls glibc{std::strtol, std::strtoul, std::strtod, std::atoi, std::atol, std::sscanf, std::snprintf,
                                       std::qsort, std::bsearch, glibc_rand, glibc_srand, glibc_abs, glibc_labs,
                                       glibc_div,
                                       {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph, islower, isprint,
                                        ispunct, isspace, isupper, isxdigit},
                                       tolower, toupper, glibc_errno, print};
    std::istringstream mine(table(ours)), theirs(table(glibc));
    std::string a, b;
    int lines = 0;
    // glibc's lines lead the loop. A shorter table of ours stops at the assertion inside, a longer
    // one is caught by the extra read after the loop.
    while (std::getline(theirs, b)) {
        ASSERT_TRUE(std::getline(mine, a)) << "gfx13's table ends before line " << lines + 1 << ": " << b;
        EXPECT_EQ(a, b) << "line " << lines + 1;
        ++lines;
    }
    EXPECT_FALSE(std::getline(mine, a)) << "gfx13's table goes on: " << a;
    // Two empty tables would also agree, so a minimum length is asked for.
    EXPECT_GT(lines, 300);
}

// What a 64-bit long holds, beyond the shared table's 32 bits.
TEST(CLibraryTest, LongConversionsAtTheHostsWidthAsWithGlibc) {
    // Values at and just past the limits: 9223372036854775807 is the largest long, and one more is
    // a range error for strtol but still fits strtoul. 4294967296 is 2^32, the first value that 32
    // bits cannot hold.
    static const char* const kTexts[] = {"9223372036854775807", "9223372036854775808", "-9223372036854775808",
                                         "-9223372036854775809", "18446744073709551615", "18446744073709551616",
                                         "0x7fffffffffffffff", "4294967296", "-4294967296"};
    for (const char* text : kTexts) {
        char *our_end, *their_end;
        // A successful conversion leaves errno as it was, so it is cleared before each call and
        // saved right after, before anything else can change it.
        errno = 0;
        // Base 0 takes the base from the prefix, so the 0x text is read as hexadecimal.
        const long theirs = std::strtol(text, &their_end, 0);
        const int their_error = errno;
        *gfx13___errno_location() = 0;
        const long ours = gfx13_strtol(text, &our_end, 0);
        EXPECT_EQ(ours, theirs) << text;
        EXPECT_EQ(*gfx13___errno_location(), their_error) << text;
        // Both calls read the same text, so equal pointers mean that they stopped at the same
        // character.
        EXPECT_EQ(our_end, their_end) << text;
        errno = 0;
        const unsigned long theirs_u = std::strtoul(text, &their_end, 0);
        const int their_error_u = errno;
        *gfx13___errno_location() = 0;
        EXPECT_EQ(gfx13_strtoul(text, &our_end, 0), theirs_u) << text;
        EXPECT_EQ(*gfx13___errno_location(), their_error_u) << text;
        EXPECT_EQ(our_end, their_end) << text;
    }
}

// Every double of a generated set, printed with 17 digits (and with fewer,
// and as long digit strings), read back as glibc reads it.
TEST(CLibraryTest, StrtodReadsGeneratedNumbersAsGlibcDoes) {
    // A fixed start makes the set the same on every run, so a failure can be repeated.
    uint64_t state = 12345;
    int differ = 0;
    for (int n = 0; n < 20000; ++n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        double d;
        uint64_t bits = state;
        // The bits are taken as they come, so the doubles spread over the whole range of
        // exponents, both signs included.
        std::memcpy(&d, &bits, sizeof d);
        // Only a NaN differs from itself. It is skipped because its printed text does not carry
        // all of its bits.
        if (d != d) continue;
        char text[64];
        // 17 digits identify a double exactly, 6 give a nearby number, and %.25e gives 26 digits,
        // more than a double needs, to test the rounding of long input.
        std::snprintf(text, sizeof text, n % 3 == 0 ? "%.17g" : n % 3 == 1 ? "%.6g" : "%.25e", d);
        char *our_end, *their_end;
        errno = 0;
        const double theirs = std::strtod(text, &their_end);
        const int their_error = errno;
        *gfx13___errno_location() = 0;
        const double ours = gfx13_strtod(text, &our_end);
        // Compares bits, not values, because == would take 0 and -0 as equal.
        const bool same = std::memcmp(&ours, &theirs, sizeof ours) == 0 && our_end == their_end &&
                          *gfx13___errno_location() == their_error;
        // Every difference is counted, but only the first five are printed; the check after the
        // loop still fails for the rest.
        if (!same && ++differ <= 5)
            ADD_FAILURE() << text << ": " << std::hexfloat << ours << " errno " << *gfx13___errno_location()
                          << ", glibc " << theirs << " errno " << their_error;
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
