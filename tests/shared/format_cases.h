// The formatter's table: every case a format and its arguments, generated from
// flags, widths, precisions, lengths and edge values. visit(format, args...)
// is called once per case. The values are the same on the host and on DOS
// (long is 32 bits there: the l cases stay within 32 bits), so a DOS program
// printing the table must print what the host prints.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace format_cases {

// Nested loops over small tables build most cases: make joins the parts of one directive, and
// visit gets that text with an argument of the type its length calls for. every_case runs the five
// groups in a fixed order, so two outputs can be compared line by line. Generated text lives in a
// local directive_text, so a visitor must not keep the pointer after its call.
struct directive_text {
    char text[32];
};

// "%" flags width precision length conversion
inline directive_text make(const char* flags, const char* width, const char* precision, const char* length, char conversion) {
    directive_text s;
    unsigned n = 0;
    s.text[n++] = '%';
    // The four parts may hold 29 characters at most, leaving room for the percent sign, the
    // conversion and the terminator. Empty parts add nothing: "-0", "7", ".4", "" and 'd' give
    // "%-07.4d".
    for (const char* part : {flags, width, precision, length})
        while (*part != '\0') s.text[n++] = *part++;
    s.text[n++] = conversion;
    s.text[n] = '\0';
    return s;
}

template <class Visit>
void integers(Visit&& visit) {
    static const char* const flag_sets[] = {"", "-", "+", " ", "0", "#", "-0", "+ ", "#0", "-#", "+0#"};
    // Width 7 is shorter than INT_MIN's 11 characters, which must not be cut. Width 24 is filled
    // exactly by "0x" and 22 digits.
    static const char* const widths[] = {"", "7", "24"};
    // A lone point means precision 0, so the value 0 has no digits, except under "#" with o. A
    // given precision also switches the 0 flag off for integers.
    static const char* const precisions[] = {"", ".", ".0", ".4", ".22"};
    static const int values[] = {0, 1, -1, 42, -255, 0x7FFF, INT_MIN, INT_MAX};
    for (const char* flags : flag_sets)
        for (const char* width : widths)
            for (const char* precision : precisions)
                for (char conversion : {'d', 'i', 'u', 'x', 'X', 'o'}) {
                    const directive_text s = make(flags, width, precision, "", conversion);
                    for (int value : values) visit(s.text, value);
                }
}

// Each length on its own edge values, through a few layouts.
template <class Visit>
void lengths(Visit&& visit) {
    static const char* const layouts[][3] = {{"", "", ""}, {"-", "12", ""}, {"0", "12", ""}, {"#", "", ".3"}, {"+", "", ""}};
    for (const auto& layout : layouts)
        for (char conversion : {'d', 'u', 'x', 'o'}) {
            const directive_text hh = make(layout[0], layout[1], layout[2], "hh", conversion);
            // The argument arrives as an int and is cut to a char when printed: 300 gives 44, and
            // 255 gives -1 under d.
            for (int value : {0, 127, -128, 255, 300, -1}) visit(hh.text, value);
            const directive_text h = make(layout[0], layout[1], layout[2], "h", conversion);
            for (int value : {0, 32767, -32768, 65535, 70000, -1}) visit(h.text, value);
            const directive_text l = make(layout[0], layout[1], layout[2], "l", conversion);
            if (conversion == 'd') {
                for (long value : {0L, 1L, -1L, 2147483647L, -2147483647L - 1, 65536L}) visit(l.text, value);
            } else {  // within 32 bits: the width of long on DOS
                for (unsigned long value : {0UL, 1UL, 65536UL, 2147483647UL, 2147483648UL, 4294967295UL})
                    visit(l.text, value);
            }
            const directive_text ll = make(layout[0], layout[1], layout[2], "ll", conversion);
            // 4294967296 has a low half of zero, so reading only 32 bits of it would print 0.
            for (long long value : {0LL, -1LL, LLONG_MIN, LLONG_MAX, 4294967296LL, 1000000000000LL, -999999999999999999LL})
                visit(ll.text, value);
            const directive_text z = make(layout[0], layout[1], layout[2], "z", conversion);
            for (size_t value : {size_t(0), size_t(1), size_t(65535), size_t(2147483647)}) visit(z.text, value);
        }
    visit("%lu", 4294967295UL);
    visit("%llu", ULLONG_MAX);
    visit("%llx", ULLONG_MAX);
    visit("%llo", ULLONG_MAX);
    visit("%#llX", 0xFEDCBA9876543210ULL);
}

// Widths and precisions from the arguments, negative ones included.
template <class Visit>
void stars(Visit&& visit) {
    // A negative width means the - flag and its absolute value: -9 with 42 prints 42 and seven
    // spaces, even under the 0 flag.
    for (int width : {-9, -1, 0, 1, 9})
        for (int value : {0, 42, -42}) {
            visit("%*d", width, value);
            visit("%-*x", width, value);
            visit("%0*d", width, value);
            // A negative precision counts as none given: the value 0 prints as 0 with -3, but as
            // no digits with 0.
            for (int precision : {-3, 0, 1, 5}) {
                visit("%*.*d", width, precision, value);
                visit("%.*u", precision, value);
            }
        }
    for (int width : {-12, 12})
        for (int precision : {-1, 0, 2, 8}) {
            visit("%*.*f", width, precision, 3.14159);
            visit("%*.*s", width, precision, "abcdef");
        }
}

template <class Visit>
void doubles(Visit&& visit) {
    static const char* const flag_sets[] = {"", "-", "+", " ", "0", "#", "-+", "0 ", "#0+"};
    static const char* const widths[] = {"", "3", "14"};
    static const char* const precisions[] = {"", ".0", ".1", ".2", ".9", ".17"};
    // 0.5, 1.5 and 2.5 are exact ties: rounding half to even gives 0, 2 and 2 without decimals.
    // 999.9995 carries into the integer part at two decimals, to 1000.00.
    static const double values[] = {0.0,   -0.0,   0.5,   1.5,   2.5,         -2.5,     0.125, 0.0000005, 0.0000015,
                                    1e-7,  0.1,    -0.1,  1.0 / 3, 2.0 / 3,    2550.0,   999.9995, 49.999999999,
                                    1e15,  1e22,   -1e22, 123456.789, 4294967296.5, 9007199254740993.0};
    for (const char* flags : flag_sets)
        for (const char* width : widths)
            for (const char* precision : precisions)
                for (char conversion : {'f'}) {
                    const directive_text s = make(flags, width, precision, "", conversion);
                    for (double value : values) visit(s.text, value);
                }
    // The largest double has 309 integer digits, so "%.330f" of -huge takes 641 characters, which
    // a visitor's buffer must hold besides the terminator.
    const double huge = 1.7976931348623157e308, tiny = 2.2250738585072014e-308, denormal = 4.9406564584124654e-324;
    const double infinity = __builtin_inf(), nan = __builtin_nan("");
    for (const char* format : {"%f", "%.0f", "%.20f", "%.40f", "%.330f", "%12f", "%-12f", "%012f", "%+f", "%F", "%#.0f"})
        for (double value : {huge, -huge, tiny, denormal, infinity, -infinity, nan, 0.1, 1e22, 2.5})
            visit(format, value);
    visit("%.340f", 0.1);
    visit("%.345f", 1e22);
}

template <class Visit>
void texts(Visit&& visit) {
    for (const char* format : {"%s", "%12s", "%-12s", "%.0s", "%.2s", "%8.3s", "%-8.3s", "%012s"})
        for (const char* text : {"", "abc", "hello, world"}) visit(format, text);
    const char* none = nullptr;
    for (const char* format : {"%s", "%.3s", "%.6s", "%10s", "%-10s|"}) visit(format, none);
    for (const char* format : {"%c", "%4c", "%-4c", "%04c"})
        for (int c : {'a', ' ', '%', 'Z'}) visit(format, c);
    for (const char* format : {"%p", "%12p", "%-12p", "%012p", "%.6p", "%+p", "% p", "%+12p", "%- 12p|", "%+ p"})
        for (uintptr_t address : {uintptr_t(0), uintptr_t(1), uintptr_t(0x1234), uintptr_t(0xBEEF0)})
            visit(format, reinterpret_cast<void*>(address));
    visit("100%%");
    visit("%5%");
    visit("%-5%|");
    visit("no directive");
    visit("%%d %d %%", 7);
    // Arguments of different sizes share one call, so one fetched with the wrong width spoils
    // those after it.
    visit("[%5d] [%-4u] [%02x] [%08lx] [%.2f] [%ld]", 42, 7u, 10u, 0xBEEFUL, 3.14159, -5L);
}

template <class Visit>
void every_case(Visit&& visit) {
    // visit is passed on as an lvalue, so state in the visitor carries over between groups.
    integers(visit);
    lengths(visit);
    stars(visit);
    doubles(visit);
    texts(visit);
}

}  // namespace format_cases
