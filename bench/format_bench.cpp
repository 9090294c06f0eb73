// The console's formatter beside glibc's vsnprintf, which the host's console
// used before it: the same texts formatted into a buffer, integers, strings
// and doubles. The formatter is the same code in every target's library, so
// only the pm32 program measures it.
#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "comparison.h"
#include "platform/format/format.h"
#include "platform/target.h"

namespace {

using formatter = int (*)(char*, unsigned, const char*, va_list);

int ours(char* out, unsigned size, const char* format, va_list args) { return int(format_text(out, size, format, args)); }
int glibc(char* out, unsigned size, const char* format, va_list args) { return std::vsnprintf(out, size, format, args); }

// The formatter is a template argument, so both sides pass through the same variadic wrapper and
// differ only in the function it calls.
template <formatter Format>
int format_into(char* out, unsigned size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Format(out, size, format, args);
    va_end(args);
    return n;
}

// One line of each kind, as a program's report would print it.
template <formatter Format>
int integers(char* out, unsigned size, unsigned i) {
    // The product wraps at 32 bits and soon fills all eight hex digits (i = 1 gives 9e3779b1); the
    // shift by 33 hands %lld a value beyond 32 bits (8589934592 for i = 1).
    return format_into<Format>(out, size, "%u pages, %5d at %08x, %-6ld|%lld", i, -int(i), i * 2654435761u, long(i),
                               (long long)i << 33);
}
template <formatter Format>
int texts(char* out, unsigned size, unsigned i) {
    return format_into<Format>(out, size, "%s: %-12s|%.3s %c", "gallery", i % 2 ? "left down" : "up", "abcdef",
                               char('a' + i % 26));
}
template <formatter Format>
int doubles(char* out, unsigned size, unsigned i) {
    // Dividing by i + 1 keeps the first text, at i = 0, finite. For i = 2 the text is "1277.000000
    // FPS, 6.28, 0.3333333333".
    return format_into<Format>(out, size, "%f FPS, %.2f, %.10f", 1275.0 + i, 3.14159 * i, 1.0 / (i + 1));
}

using line = int (*)(char*, unsigned, unsigned);

bench::Body formatting(line make) {
    return [make](benchmark::State& state) {
        char text[256];
        unsigned i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(make(text, sizeof text, i++));
            benchmark::ClobberMemory();
        }
    };
}

// Returns an empty string when the first 1000 texts agree, otherwise a message quoting the first
// pair that differs.
std::string same_text(line a, line b) {
    char x[256], y[256];
    for (unsigned i = 0; i < 1000; ++i) {
        a(x, sizeof x, i);
        b(y, sizeof y, i);
        if (std::string(x) != y) {
            std::string problem = "it prints ";
            problem.append(x).append(" where glibc prints ").append(y);
            return problem;
        }
    }
    return "";
}

// The ratio report looks times up by name, so compare gets the very strings given to measure: for
// "texts", format/texts and format/texts/glibc_vsnprintf.
void against_glibc(const std::string& kind, line mine, line theirs) {
    const std::string name = "format/" + kind, yardstick = "format/" + kind + "/glibc_vsnprintf";
    bench::measure(name, formatting(mine));
    bench::measure(yardstick, formatting(theirs));
    bench::compare(name, yardstick, 0);
    bench::check(name, [=] { return same_text(mine, theirs); });
}

// Initialising this constant runs the lambda, which registers the benchmarks before main runs
// them. The condition is an ordinary if, so the other targets still compile the code above but
// register nothing.
[[maybe_unused]] const bool registered = [] {
    if (GFX13_PROTECTED_MODE) {
        against_glibc("integers", integers<ours>, integers<glibc>);
        against_glibc("texts", texts<ours>, texts<glibc>);
        against_glibc("doubles", doubles<ours>, doubles<glibc>);
    }
    return true;
}();

}  // namespace
