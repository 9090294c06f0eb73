// The ratios of one run: the least of three medians of each routine's
// repetitions over the same of its yardstick's, printed after Google Benchmark's table and added to
// its JSON output (--benchmark_out) as entries of their own.
#pragma once
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "comparison.h"

namespace bench {

// The CPU time per iteration of every benchmark run that its ratios are read
// from (the least of three medians), in nanoseconds.
class Results {
public:
    void record(const std::vector<benchmark::BenchmarkReporter::Run>& runs);
    const double* fastest_ns(const std::string& name) const;
    int64_t repetitions(const std::string& name) const;

private:
    struct Best {
        double ns = 0;
        bool from_min = false;  // the "least_median" statistic outranks single repetitions
        int64_t repetitions = 0;
    };
    std::map<std::string, Best> best_;
};

struct Ratio {
    Comparison comparison;
    double routine_ns, yardstick_ns, ratio;
    int64_t repetitions;
    // Judged as printed, to three decimals.
    bool met() const { return comparison.goal == 0 || std::round(ratio * 1000) <= std::round(comparison.goal * 1000); }
};

// Every comparison whose routine and yardstick both ran.
std::vector<Ratio> ratios(const Results& results);

class ConsoleWithRatios : public benchmark::ConsoleReporter {
public:
    ConsoleWithRatios(Results& results, OutputOptions options) : ConsoleReporter(options), results_(results) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    Results& results_;
};

class JsonWithRatios : public benchmark::JSONReporter {
public:
    explicit JsonWithRatios(const Results& results) : results_(results) {}
    void Finalize() override;

private:
    const Results& results_;
};

}  // namespace bench
