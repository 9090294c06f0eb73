// The C library's table: conversions, scanning, formatting into memory,
// sorting, searching, the random sequence, the character classes and the
// small arithmetic calls, printed through one set of the calls. The DOS
// programs print it with their C library (tests/dos/twins/c_library_probe.cpp),
// identical to their host builds; on the host it is printed with gfx13's
// calls and with glibc's, which must agree (c_library_test.cpp). Cases stay
// within what a 32-bit long holds, or past what a 64-bit one does, so that
// DOS and the host print alike; the limits print by name.
#pragma once
#include <errno.h>
#include <limits.h>
#include <stddef.h>
#include <stdlib.h>

namespace c_library_table {

struct calls {
    long (*strtol)(const char*, char**, int);
    unsigned long (*strtoul)(const char*, char**, int);
    double (*strtod)(const char*, char**);  // print_reals only
    int (*atoi)(const char*);
    long (*atol)(const char*);
    int (*sscanf)(const char*, const char*, ...);
    int (*snprintf)(char*, size_t, const char*, ...);
    void (*qsort)(void*, size_t, size_t, int (*)(const void*, const void*));
    void* (*bsearch)(const void*, const void*, size_t, size_t, int (*)(const void*, const void*));
    int (*rand)();
    void (*srand)(unsigned);
    int (*abs)(int);
    long (*labs)(long);
    div_t (*div)(int, int);
    int (*classes[12])(int);  // isalnum isalpha isblank iscntrl isdigit isgraph islower isprint ispunct isspace isupper isxdigit
    int (*tolower)(int);
    int (*toupper)(int);
    int* (*error_number)();
    void (*print)(const char* format, ...);  // where the table goes
};

namespace detail {

inline const char* error_name(int e) {
    return e == 0 ? "0" : e == ERANGE ? "ERANGE" : e == EINVAL ? "EINVAL" : "other";
}

// The limits by name, and an unsigned result that wrapped (a minus sign) as
// its negation: the widths of long differ between DOS and the host.
inline void print_long(const calls& c, long v, int error) {
    if (error == ERANGE) c.print(v > 0 ? "LONG_MAX" : "LONG_MIN");
    else c.print("%ld", v);
}

inline void print_unsigned_long(const calls& c, unsigned long v, int error) {
    if (error == ERANGE) c.print("ULONG_MAX");
    else if (v > (unsigned long)LONG_MAX) c.print("-%lu", 0ul - v);
    else c.print("%lu", v);
}

struct record {
    int key, order;
};
inline int by_key(const void* a, const void* b) {
    const int x = static_cast<const record*>(a)->key, y = static_cast<const record*>(b)->key;
    return x < y ? -1 : x > y ? 1 : 0;
}
inline int by_int(const void* a, const void* b) {
    const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace detail

inline void print(const calls& c) {
    using namespace detail;
    static const char* const kNumbers[] = {
        "0", "42", "-42", "+17", "  \t\n 123abc", "0x1F", "0X1f", "017", "019", "0x", "0xg", "-0x10", "  -", "",
        "abc", "2147483647", "-2147483648", "99999999999999999999999", "-99999999999999999999999", "z", "Zz",
        "1010", "  +0", "--5", "+-5", "12 34", "0b101", "777777", "0x7fffffff", "-0x80000000",
    };
    static const int kBases[] = {0, 2, 8, 10, 16, 36, 1, 37};
    for (const char* text : kNumbers)
        for (int base : kBases) {
            unsigned length = 0;
            while (text[length] != '\0') ++length;
            if (base > 10 && length >= 10 && length < 20) continue;  // past 32 bits in these bases, not past 64
            char* end = nullptr;
            *c.error_number() = 0;
            const long l = c.strtol(text, &end, base);
            const int l_error = *c.error_number();
            // Where an invalid base leaves *end is unspecified (glibc leaves it, its
            // sanitizer's wrapper sets it): not printed.
            const bool base_valid = base == 0 || (base >= 2 && base <= 36);
            const long l_end = base_valid ? long(end - text) : -1;
            end = nullptr;
            *c.error_number() = 0;
            const unsigned long u = c.strtoul(text, &end, base);
            const int u_error = *c.error_number();
            c.print("strto* \"%s\" base %d: ", text, base);
            print_long(c, l, l_error);
            c.print(" %s end %ld; ", error_name(l_error), l_end);
            print_unsigned_long(c, u, u_error);
            c.print(" %s end %ld\n", error_name(u_error), base_valid ? long(end - text) : -1);
        }
    static const char* const kDecimals[] = {"12", "-7x", " 99", "2147483647", "-2147483648", "abc", "+0"};
    for (const char* text : kDecimals) c.print("atoi \"%s\": %d, atol %ld\n", text, c.atoi(text), c.atol(text));

    // Each scan into three slots of bytes, printed as bytes: the directives
    // decide what the slots hold.
    static const char* const kScans[][2] = {
        {"12 34 56", "%d %d %d"},         {"-5,+6", "%d,%d"},           {"ff 10", "%x %x"},
        {"0x1A rest", "%x %s"},           {"4294967295 7", "%u %u"},     {"hello world", "%s %s"},
        {"abc", "%c%c%c"},                {" x", "%c"},                  {"  x", " %c"},
        {"12345", "%2d%3d"},              {"abcdef", "%3s%2c"},          {"7 skip 8", "%d %*s %d"},
        {"", "%d"},                       {"   ", "%d"},                 {"x12", "%d"},
        {"12x", "%dx%d"},                 {"5%", "%d%%"},                {"a:b", "%c:%c"},
        {"-12", "%u"},                    {"1 2", "%d%n"},               {"077 0x10 9", "%i %i %i"},
        {"123456789012", "%d"},           {"42 ", "%hd %d"},             {"300", "%hhd"},
        {"+", "%d"},                      {"abc def", "%s%n"},           {"9 8", "%d %x %d"},
    };
    for (const auto& scan : kScans) {
        union slot {
            long long words[4];
            unsigned char bytes[32];
        };
        slot slots[3];
        for (slot& s : slots)
            for (unsigned char& b : s.bytes) b = 0xAA;
        const int n = c.sscanf(scan[0], scan[1], slots[0].bytes, slots[1].bytes, slots[2].bytes);
        c.print("sscanf \"%s\" \"%s\": %d", scan[0], scan[1], n);
        for (const slot& s : slots) {
            c.print(" ");
            for (int i = 0; i < 12; ++i) c.print("%02x", s.bytes[i]);
        }
        c.print("\n");
    }

    for (unsigned size = 0; size <= 13; ++size) {
        char out[16];
        for (char& ch : out) ch = '#';
        const int n = c.snprintf(out, size, "%s-%d", "abcdef", 12345);
        out[15] = '\0';
        c.print("snprintf into %u: %d [%s]\n", size, n, size > 0 ? out : "(untouched)");
    }

    static const unsigned kSeeds[] = {1, 0, 42, 0xFFFFFFFFu, 12345};
    for (unsigned seed : kSeeds) {
        c.srand(seed);
        c.print("rand after srand(%u):", seed);
        for (int i = 0; i < 8; ++i) c.print(" %d", c.rand());
        c.print("\n");
    }

    // Records with many equal keys: the order among equals shows the sort's.
    static record records[300];
    c.srand(7);
    for (int i = 0; i < 300; ++i) records[i] = {c.rand() % 23, i};
    c.qsort(records, 300, sizeof(record), by_key);
    unsigned long sum = 0;
    for (int i = 0; i < 300; ++i) sum = sum * 31 + unsigned(records[i].order) * 7 + unsigned(records[i].key);
    c.print("qsort of 300 records: hash %lu, first", sum & 0xFFFFFFFFul);
    for (int i = 0; i < 12; ++i) c.print(" %d/%d", records[i].key, records[i].order);
    c.print("\n");
    for (int key = -1; key <= 23; ++key) {
        const record wanted{key, 0};
        const record* found = static_cast<const record*>(c.bsearch(&wanted, records, 300, sizeof(record), by_key));
        c.print("bsearch %d: ", key);
        if (found == nullptr) c.print("none\n");
        else c.print("at %d, order %d\n", int(found - records), found->order);
    }
    static const int kSmall[][6] = {{5, 4, 3, 2, 1, 0}, {1, 1, 1, 1, 1, 1}, {-3, 7, -3, 0, 7, 2}};
    for (const auto& row : kSmall) {
        int copy[6];
        for (int i = 0; i < 6; ++i) copy[i] = row[i];
        c.qsort(copy, 6, sizeof(int), by_int);
        c.print("qsort:");
        for (int v : copy) c.print(" %d", v);
        c.print("\n");
    }
    c.qsort(nullptr, 0, sizeof(int), by_int);

    static const int kIntegers[] = {0, 1, -1, 7, -7, INT_MAX, -INT_MAX};
    for (int n : kIntegers) c.print("abs(%d) %d, labs %ld\n", n, c.abs(n), c.labs(long(n)));
    static const int kDivisions[][2] = {{7, 2}, {-7, 2}, {7, -2}, {-7, -2}, {0, 5}, {INT_MAX, -1}};
    for (const auto& d : kDivisions) {
        const div_t q = c.div(d[0], d[1]);
        c.print("div(%d, %d): %d rem %d\n", d[0], d[1], q.quot, q.rem);
    }

    static const char* const kClassNames[12] = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
                                                "lower", "print", "punct", "space", "upper", "xdigit"};
    for (int k = 0; k < 12; ++k) {
        c.print("is%s:", kClassNames[k]);
        for (int from = -128; from < 256; from += 32) {
            unsigned long bits = 0;
            for (int i = 0; i < 32; ++i) bits |= (c.classes[k](from + i) != 0 ? 1ul : 0ul) << i;
            c.print(" %08lx", bits & 0xFFFFFFFFul);
        }
        c.print(" EOF %d\n", c.classes[k](-1) != 0);
    }
    unsigned long lower_sum = 0, upper_sum = 0;
    for (int ch = -128; ch < 256; ++ch) {
        lower_sum = lower_sum * 3 + unsigned(c.tolower(ch) + 200);
        upper_sum = upper_sum * 3 + unsigned(c.toupper(ch) + 200);
    }
    c.print("tolower %lu toupper %lu, of EOF %d %d\n", lower_sum & 0xFFFFFFFFul, upper_sum & 0xFFFFFFFFul, c.tolower(-1),
            c.toupper(-1));
}

// strtod's cases: a table of their own, since a real-mode program holding
// both does not fit its segment.
inline void print_reals(const calls& c) {
    using namespace detail;
    // Each double by its bits: 0.1, halfway cases, the limits, subnormals, hexadecimal, the words.
    static const char* const kReals[] = {
        "0", "-0", "1", "0.1", "  -2.5e3x", "1e23", "8.98846567431158e307", "1.7976931348623157e308",
        "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e999", "2.2250738585072014e-308",
        "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "1e-400", "9007199254740993", "9007199254740993.0000000000000000000001", "9007199254740995",
        "0.30000000000000004", "123456789012345678901234567890", ".5", "5.", ".", "e5", "1e", "1e+", "1e-5",
        "0x1p-1074", "0x1.8p3", "0X.8P1", "0x1.fffffffffffffp1023", "0x1.fffffffffffff8p1023", "0x", "0xg",
        "inf", "-INFINITY", "infinit", "nan", "-nan(123)", "nan(", "NaN()", "+.e1", "00012.5000", "1.5e0001",
        "3.14159265358979323846264338327950288419716939937510",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000000001e-230",
    };
    for (const char* text : kReals) {
        char* end = nullptr;
        *c.error_number() = 0;
        const double d = c.strtod(text, &end);
        const int error = *c.error_number();
        unsigned long words[2] = {0, 0};
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&d);
        for (int i = 0; i < 8; ++i) words[i / 4] |= (unsigned long)bytes[i] << (8 * (i % 4));
        if (d != d) words[0] = words[1] = 0;  // every NaN alike, its sign apart
        c.print("strtod \"%s\": %08lx%08lx %s%s end %ld\n", text, words[1], words[0], d != d ? "nan " : "",
                error_name(error), long(end - text));
    }

}

}  // namespace c_library_table
