#include "comparison.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace bench {

namespace {

struct Check {
    std::string what;
    std::function<std::string()> body;
};

std::set<std::string>& measured() {
    static std::set<std::string> names;
    return names;
}

std::vector<Comparison>& all_comparisons() {
    static std::vector<Comparison> list;
    return list;
}

std::vector<Check>& all_checks() {
    static std::vector<Check> list;
    return list;
}

// The repetitions in the order they ran, in three groups of about a third
// each: the least of the groups' medians. A median does not follow one fast
// or slow repetition, and a disturbance that lasts a while slows one group
// rather than the figure.
double least_of_medians(const std::vector<double>& values) {
    constexpr size_t kGroups = 3;
    const size_t groups = std::min(kGroups, values.size());
    double least = 0;
    for (size_t g = 0; g < groups; ++g) {
        std::vector<double> group(values.begin() + std::ptrdiff_t(values.size() * g / groups),
                                  values.begin() + std::ptrdiff_t(values.size() * (g + 1) / groups));
        std::sort(group.begin(), group.end());
        const size_t n = group.size();
        const double median = n % 2 != 0 ? group[n / 2] : (group[n / 2 - 1] + group[n / 2]) / 2;
        if (g == 0 || median < least) least = median;
    }
    return least;
}

}  // namespace

void measure(const std::string& name, Body body) {
    if (!measured().insert(name).second) return;
    // The ratios are read from the least of three medians: the fastest
    // repetition alone let one lucky or unlucky run set a ratio.
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->ComputeStatistics("least_median", least_of_medians);
}

void compare(const std::string& routine, const std::string& yardstick, double goal) {
    all_comparisons().push_back({routine, yardstick, goal});
}

// A later compare may reallocate the vector, so references to its elements must not be held across
// one.
const std::vector<Comparison>& comparisons() { return all_comparisons(); }

void check(const std::string& what, std::function<std::string()> body) {
    all_checks().push_back({what, std::move(body)});
}

bool run_checks() {
    bool ok = true;
    for (const Check& c : all_checks()) {
        const std::string wrong = c.body();
        if (wrong.empty()) continue;
        std::fprintf(stderr, "yardstick check failed: %s: %s\n", c.what.c_str(), wrong.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace bench
