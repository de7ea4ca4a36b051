// Start-up to first paint and resident memory: spawns startup_probe (beside this
// program) many times, takes the clock just before each spawn and the clock the
// probe prints after its first painted frame. Needs a display: run it under
// Xvfb (bench/startup.sh does) or on a desktop. Prints min and median.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// Each run spawns the probe with its standard output on a pipe and turns the two numbers it prints
// into a Sample. main collects the samples by mode, and report sorts them and prints the figures.
// The elapsed time subtracts a clock read here from one read in the child, which works because
// CLOCK_MONOTONIC is common to the processes of one machine. A single failed run ends the
// benchmark with status 1.
extern char** environ;

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Sample {
    double milliseconds;
    long resident_kib;
};

// False when the pipe, the spawn, the parsing or the child's exit status fails; `sample` may then
// be partly filled, so callers must discard it.
bool run_once(const std::string& probe, const char* mode, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args = {const_cast<char*>(probe.c_str())};
    if (mode != nullptr) args.push_back(const_cast<char*>(mode));
    args.push_back(nullptr);

    const long long start = monotonic_ns();
    pid_t child = 0;
    const int failed = posix_spawn(&child, probe.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end before reading: while it held one, read() could not
    // report end of file.
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        return false;
    }
    char buffer[128] = {};
    std::size_t used = 0;
    ssize_t got = 0;
    // A pipe may deliver the line in pieces, so reads accumulate. One byte is held back and stays
    // zero, which terminates the text for sscanf.
    while (used + 1 < sizeof buffer &&
           (got = read(out[0], buffer + used, sizeof buffer - 1 - used)) > 0)
        used += static_cast<std::size_t>(got);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0;
    if (std::sscanf(buffer, "%lld %ld", &painted, &sample.resident_kib) != 2) return false;
    sample.milliseconds = static_cast<double>(painted - start) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Returns the median time.
double report(const char* name, std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.milliseconds < b.milliseconds; });
    // With 20 runs this is index 10, the upper of the two middle samples. The vector must not be
    // empty, which main ensures by running at least once.
    const Sample& median = samples[samples.size() / 2];
    long max_kib = 0;
    for (const Sample& s : samples) max_kib = std::max(max_kib, s.resident_kib);
    std::printf(
        "%-8s start to first paint: min %.1f ms, median %.1f ms; resident memory: "
        "median run %.1f MiB, max %.1f MiB (%zu runs)\n",
        name, samples.front().milliseconds, median.milliseconds, median.resident_kib / 1024.0,
        max_kib / 1024.0, samples.size());
    return median.milliseconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::string self = argv[0];
    // "bench/startup_bench" gives "bench/startup_probe". Without a slash, npos + 1 wraps to 0, the
    // prefix is empty and the probe is looked for in the current directory.
    const std::string probe = self.substr(0, self.find_last_of('/') + 1) + "startup_probe";
    // Interleaved, so that a change in the machine's load hits all alike.
    const char* const modes[] = {"--bare", "--label", nullptr};
    std::vector<Sample> samples[3];
    for (int i = -1; i < runs; ++i) {
        for (int m = 0; m < 3; ++m) {
            Sample sample{};
            if (!run_once(probe, modes[m], sample)) {
                std::fprintf(stderr, "startup_probe failed (is there a display?)\n");
                return 1;
            }
            if (i >= 0) samples[m].push_back(sample);  // -1: warm-up
        }
    }
    report("bare Qt", samples[0]);
    const double reference = report("label", samples[1]);
    const double orvanti = report("Orvanti", samples[2]);
    std::printf("Orvanti / label-and-button window: %.2fx (median)\n", orvanti / reference);
    return 0;
}
