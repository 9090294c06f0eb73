// Start-up benchmark: how long whole processes take from being started to
// being reaped, each program run many times in turn (A B C A B C ...) after
// one warm-up round, so that a drift of the machine's speed touches all
// alike. Prints each program's median, fastest and slowest wall time and its
// median against the first program's (the yardstick), from the same run.
//
//   startup_bench RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// The programs run with standard output and error thrown away and with
// GFX13_DISPLAY and GFX13_SCREENSHOT removed from their environment: headless.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct program {
    std::string name;
    std::string path;
    std::vector<double> milliseconds;
};

std::vector<char*> headless_environment() {
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GFX13_DISPLAY=", 14) != 0 && std::strncmp(*e, "GFX13_SCREENSHOT=", 17) != 0)
            env.push_back(*e);
    env.push_back(nullptr);
    return env;
}

// One whole process, in milliseconds; negative if it could not be started or
// did not exit with status 0.
double run_once(const std::string& path, std::vector<char*>& env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    std::vector<program> programs;
    for (int i = 2; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "%s: not NAME=PROGRAM\n", argv[i]);
            return 2;
        }
        programs.push_back(program{std::string(argv[i], size_t(equals - argv[i])), equals + 1, {}});
    }
    std::vector<char*> env = headless_environment();
    for (int round = -1; round < runs; ++round) {
        for (program& p : programs) {
            const double ms = run_once(p.path, env);
            if (ms < 0) {
                std::fprintf(stderr, "%s (%s) could not be run or did not exit with status 0\n", p.name.c_str(),
                             p.path.c_str());
                return 1;
            }
            if (round >= 0) p.milliseconds.push_back(ms);
        }
    }
    const double yardstick = median(programs.front().milliseconds);
    std::printf("Start-up, whole processes, %d runs each in turn, wall time in ms:\n", runs);
    std::printf("  %-34s %8s %8s %8s %10s\n", "program", "median", "fastest", "slowest", "/ first");
    for (const program& p : programs) {
        const auto [low, high] = std::minmax_element(p.milliseconds.begin(), p.milliseconds.end());
        const double m = median(p.milliseconds);
        std::printf("  %-34s %8.3f %8.3f %8.3f %10.3f\n", p.name.c_str(), m, *low, *high, m / yardstick);
    }
    return 0;
}
