// What a benchmark program measures: routines and their yardsticks, each a
// Google Benchmark of its own, paired so that the program can state their
// ratio from the one run; and the checks, made once before any timing, that a
// yardstick does the same work as its routine.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Comparison {
    std::string routine;
    std::string yardstick;
    double goal;  // the most the ratio may be; 0 when the line is for reading only
};

using Body = std::function<void(benchmark::State&)>;

// Registers the benchmark `name` unless it is registered already (one
// yardstick may serve several routines).
void measure(const std::string& name, Body body);

void compare(const std::string& routine, const std::string& yardstick, double goal);
const std::vector<Comparison>& comparisons();

// A check returns what is wrong, or nothing.
void check(const std::string& what, std::function<std::string()> body);
bool run_checks();  // prints every failure; false if there was one

}  // namespace bench
