/*
 * Turns the measured times into ratios of routine to yardstick and adds them to the console table
 * and the JSON output. The console reporter records the runs it is handed in a Results object, and
 * ratios() joins those times with the registered comparisons when a reporter finalizes. The JSON
 * reporter records nothing itself, so both must be given the same Results, and the console
 * reporter must be in use for the JSON to hold ratios.
 */
#include "ratio_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "gfx13/gfx13.h"

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;

// Keeps one time per benchmark name. Single repetitions lower it until a least_median aggregate
// arrives, which then stands: 120, 100 and 110 ns leave 100, a least_median of 105 replaces that,
// and a later repetition of 90 changes nothing.
void Results::record(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool is_min = run.run_type == Run::RT_Aggregate && run.aggregate_name == "least_median";
        // Other aggregates, such as a standard deviation, are not times to compare and could pass
        // for a very fast run.
        if (run.run_type == Run::RT_Aggregate && !is_min) continue;
        // The multiplier is the number of units in a second, so a time of 2 ms is scaled by 1e9 /
        // 1e3 to 2,000,000 ns.
        const double ns = run.GetAdjustedCPUTime() * (1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
        Best& best = best_[run.run_name.str()];
        best.repetitions = std::max<int64_t>(best.repetitions, run.repetitions);
        // An ns of 0 stands for no time recorded yet.
        if (is_min || (!best.from_min && (best.ns == 0 || ns < best.ns))) best.ns = ns;
        best.from_min = best.from_min || is_min;
    }
}

// Null where nothing was recorded under the name; otherwise the pointer leads into best_ and must
// not outlive this object.
const double* Results::fastest_ns(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? nullptr : &found->second.ns;
}

int64_t Results::repetitions(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? 0 : found->second.repetitions;
}

std::vector<Ratio> ratios(const Results& results) {
    std::vector<Ratio> out;
    for (const Comparison& c : comparisons()) {
        const double* routine = results.fastest_ns(c.routine);
        const double* yardstick = results.fastest_ns(c.yardstick);
        // A comparison with either half unmeasured, for instance filtered out on the command line,
        // is left out, and so is one whose yardstick time cannot be divided by.
        if (!routine || !yardstick || *yardstick <= 0) continue;
        out.push_back({c, *routine, *yardstick, *routine / *yardstick, results.repetitions(c.routine)});
    }
    return out;
}

void ConsoleWithRatios::ReportRuns(const std::vector<Run>& runs) {
    results_.record(runs);
    ConsoleReporter::ReportRuns(runs);
}

void ConsoleWithRatios::Finalize() {
    ConsoleReporter::Finalize();
    const std::vector<Ratio> all = ratios(results_);
    if (all.empty()) return;
    std::ostream& out = GetOutputStream();
    char line[256];
    // The heading takes its repetition count from the first ratio alone, which the check for an
    // empty list makes sure exists.
    std::snprintf(line, sizeof line, "\nRatios on %s, this run, least of three medians of %lld repetitions (CPU time):\n",
                  GFX13_TARGET_NAME, static_cast<long long>(all.front().repetitions));
    out << line;
    std::snprintf(line, sizeof line, "%-28s %-38s %11s %11s %7s  %s\n", "routine", "yardstick", "routine", "yardstick",
                  "ratio", "goal");
    out << line;
    for (const Ratio& r : all) {
        // A goal of 0 or less means none was set and leaves the dash.
        char goal[32] = "-";
        if (r.comparison.goal > 0)
            std::snprintf(goal, sizeof goal, "<= %.2f %s", r.comparison.goal, r.met() ? "met" : "MISSED");
        std::snprintf(line, sizeof line, "%-28s %-38s %8.0f ns %8.0f ns %7.3f  %s\n", r.comparison.routine.c_str(),
                      r.comparison.yardstick.c_str(), r.routine_ns, r.yardstick_ns, r.ratio, goal);
        out << line;
    }
}

// Each ratio as an aggregate entry named ratio/<routine>/<yardstick>: its
// real_time and cpu_time are the ratio itself (a unitless aggregate, as
// Google Benchmark writes its coefficient of variation), its counters the two
// times and the goal.
void JsonWithRatios::Finalize() {
    std::vector<Run> entries;
    for (const Ratio& r : ratios(results_)) {
        Run run;
        run.run_name.function_name = "ratio/" + r.comparison.routine + "/" + r.comparison.yardstick;
        run.family_index = -1;
        run.per_family_instance_index = 0;
        run.run_type = Run::RT_Aggregate;
        run.aggregate_name = "ratio";
        // Marks the value as no time, so the JSON reporter writes it without scaling it to a time
        // unit.
        run.aggregate_unit = benchmark::kPercentage;
        run.repetitions = r.repetitions;
        run.repetition_index = Run::no_repetition_index;
        run.iterations = 1;
        run.real_accumulated_time = r.ratio;
        run.cpu_accumulated_time = r.ratio;
        run.report_label = GFX13_TARGET_NAME;
        run.counters["ratio"] = r.ratio;
        // A whole number for readers that want no fraction: 1.2344 becomes 1234.
        run.counters["ratio_thousandths"] = std::round(r.ratio * 1000);
        run.counters["routine_ns"] = r.routine_ns;
        run.counters["yardstick_ns"] = r.yardstick_ns;
        run.counters["goal"] = r.comparison.goal;
        run.counters["met"] = r.met() ? 1 : 0;
        entries.push_back(run);
    }
    // The entries have to go out before the base class finalizes, since that closes the JSON list
    // they belong to.
    if (!entries.empty()) JSONReporter::ReportRuns(entries);
    JSONReporter::Finalize();
}

}  // namespace bench
