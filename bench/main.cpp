// A benchmark program of one target: checks that every yardstick does its
// routine's work, runs them all, and states each routine's ratio to its
// yardstick after Google Benchmark's table (and in --benchmark_out).
//
// Unless told otherwise it runs every benchmark in 30 repetitions of 50 ms
// each, interleaved in random order, so that a disturbance on a shared machine
// falls on a few repetitions of any benchmark and the least of three medians
// (of ten each) stands. With 15 a ratio could still move by 7 % between two
// runs in a row on a busy machine; with 30 they stay within about 3 %.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "comparison.h"
#include "ratio_report.h"

namespace {

const char* const kDefaults[] = {
    "--benchmark_repetitions=30",
    "--benchmark_min_time=0.05",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_display_aggregates_only=true",
};

bool given(const std::vector<char*>& args, const std::string& option) {
    const std::string flag = option.substr(0, option.find('=') + 1);
    for (const char* arg : args)
        if (std::string(arg).rfind(flag, 0) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    for (const char* option : kDefaults)
        if (!given(args, option)) args.push_back(const_cast<char*>(option));
    const bool to_file = given(args, "--benchmark_out=");
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    if (!bench::run_checks()) return 1;

    bench::Results results;
    const auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular;
    bench::ConsoleWithRatios display(results, options);
    bench::JsonWithRatios file(results);
    benchmark::RunSpecifiedBenchmarks(&display, to_file ? &file : nullptr);
    benchmark::Shutdown();
    return 0;
}
