/*
 * Collects benchmark names, comparisons and checks in function-local statics, which are built on
 * first use, so the global initialisers of the benchmark sources can register into them in
 * whatever order those sources are initialised.
 */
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

// The values must not be empty: min_element would return the end iterator, which cannot be
// dereferenced.
double smallest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

}  // namespace

void measure(const std::string& name, Body body) {
    // insert reports false for a name already present, so the first body registered under a name
    // stays and a later one is dropped.
    if (!measured().insert(name).second) return;
    // The ratios are read from the fastest repetition: on a shared machine
    // every disturbance only adds time.
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->ComputeStatistics("min", smallest);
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
