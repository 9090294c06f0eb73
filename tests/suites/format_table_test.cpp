// The formatter's whole table (format_cases.h) against glibc's printf, and what
// glibc leaves undefined done the formatter's own way: a directive it does not
// know printed as it stands, without taking an argument.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "format_cases.h"
#include "platform/format/format.h"

namespace {

std::string ours(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    const int length = format_text(text, sizeof text, format, args);
    va_end(args);
    return std::string(text) + "|" + std::to_string(length);
}

std::string glibc(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string(text) + "|" + std::to_string(length);
}

// The trailing 0 is never read: it keeps a case without arguments a call
// with one, as the DOS program makes it.
struct against_glibc {
    unsigned cases = 0;
    template <class... Args>
    void operator()(const char* format, Args... args) {
        ++cases;
        EXPECT_EQ(ours(format, args..., 0), glibc(format, args..., 0)) << "format \"" << format << "\"";
    }
};

TEST(FormatTable, EveryCaseAsGlibcPrintsIt) {
    against_glibc check;
    format_cases::every_case(check);
    EXPECT_GT(check.cases, 10000u);
}

TEST(FormatTable, TextLongerThanTheBufferIsCutButCounted) {
    char text[8];
    auto cut = [&](const char* format, ...) {
        va_list args;
        va_start(args, format);
        const unsigned length = format_text(text, sizeof text, format, args);
        va_end(args);
        return length;
    };
    EXPECT_EQ(cut("%s and %d", "twelve chars", 12345), 22u);
    EXPECT_STREQ(text, "twelve ");
    // Size 0: only the length, nothing written.
    std::memset(text, 'x', sizeof text);
    auto count_only = [&](const char* format, ...) {
        va_list args;
        va_start(args, format);
        const unsigned length = format_text(text, 0, format, args);
        va_end(args);
        return length;
    };
    EXPECT_EQ(count_only("%05d", 42), 5u);
    EXPECT_EQ(text[0], 'x');
}

// A long text reaches the writer whole, in pieces, however small its buffer.
TEST(FormatTable, AnyLengthReachesTheWriter) {
    std::string out;
    auto to = [&](const char* format, ...) {
        va_list args;
        va_start(args, format);
        const unsigned length = format_to(
            [](void* context, const char* text, unsigned n) { static_cast<std::string*>(context)->append(text, n); }, &out,
            format, args);
        va_end(args);
        return length;
    };
    EXPECT_EQ(to("%s|%500d|%.330f", std::string(1000, 'x').c_str(), 7, 0.1), 1000u + 1 + 500 + 1 + 332);
    EXPECT_EQ(out.size(), 1834u);
    EXPECT_EQ(out.substr(995, 12), "xxxxx|      ");
    EXPECT_EQ(out.substr(1501, 8), "|0.10000");
}

// Widths and precisions as large as an int holds, as glibc takes them, and
// beyond: -1 where glibc returns -1 (EOVERFLOW), the text up to there written.
// A text longer than INT_MAX is -1 too.
TEST(FormatTable, WidthsAndPrecisionsOfAnyIntAndBeyondAsGlibc) {
    const char* const formats[] = {
        "%1000000d|",  "%1234567d|",   "%-7654321x|", "%.1000000d|", "%.1234567u|", "%07654321i|",
        "%2147483648d|", "%.2147483648d|", "a%99999999999999999999d|", "%2147483647d%d|",
    };
    for (const char* format : formats) {
        EXPECT_EQ(ours(format, 42, 7), glibc(format, 42, 7)) << format;
    }
    EXPECT_EQ(ours("%.2345678f|", 0.5), glibc("%.2345678f|", 0.5));
    for (const char* format : {"%10000000s|", "%.1234567s|", "%.99999999999999999999s|", "%-1234567s|"}) {
        EXPECT_EQ(ours(format, "text"), glibc(format, "text")) << format;
    }
    // The longest text an int counts (glibc takes seconds to pad it too).
    const std::string longest = ours("%2147483646d|", 42);
    EXPECT_EQ(longest.substr(longest.rfind('|') + 1), "2147483647");
    // A * width of INT_MIN is a left-justified 2^31: more than an int counts
    // (glibc pads it and returns -1).
    const std::string widest = ours("ab%*d|", INT_MIN, 5);
    EXPECT_EQ(widest.substr(0, 6), "ab5   ");
    EXPECT_EQ(widest.substr(widest.rfind('|')), "|-1");
}

struct unknown_case {
    const char* format;
    const char* printed;
};

TEST(FormatTable, UnknownDirectivesPrintedAsTheyStandTakingNoArgument) {
    const unknown_case cases[] = {
        {"%k %d", "%k 7"},         {"%5k %d", "%5k 7"},       {"%-3.2y|%d", "%-3.2y|7"},
        {"%Lf %d", "%Lf 7"},       {"%n %d", "%n 7"},         {"%e %d", "%e 7"},
        {"%d %", "7 %"},           {"%d %5", "7 %5"},         {"%q%d%q", "%q7%q"},
        // a * in a directive it does not know takes nothing either
        {"%*e|%d", "%*e|7"},       {"%.*k|%d", "%.*k|7"},     {"%*.*q|%d|%d", "%*.*q|7|8"},
        {"%d %*", "7 %*"},         {"%-*Lf|%d", "%-*Lf|7"},
    };
    for (const unknown_case& c : cases) {
        char text[64];
        auto run = [&](const char* format, ...) {
            va_list args;
            va_start(args, format);
            format_text(text, sizeof text, format, args);
            va_end(args);
        };
        run(c.format, 7, 8, 9);
        EXPECT_STREQ(text, c.printed) << c.format;
    }
}

}  // namespace
