// The main of a benchmark that compares a library path with a plain loop doing the same
// work: other work on the machine makes single runs noisy, so by default each case runs
// several times, interleaved with the others, and the ratio of the median times is printed
// for each size.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

// Keeps the real times of every run by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::map<std::string, std::vector<double>> times;
};

// Runs the benchmarks (repetitions times each, interleaved, unless the command line says
// otherwise) and prints "ratio <what> / plain loop, N = <n>: <ratio> (medians)".
inline int run(int argc, char** argv, const char* lib, const char* plain, const std::vector<const char*>& sizes,
               const char* what, int repetitions) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
    static char mix[] = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) {
        args.insert(args.begin() + 1, mix);
        args.insert(args.begin() + 1, reps.data());
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* count : sizes) {
        const double l = reporter.median(std::string(lib) + "/" + count);
        const double p = reporter.median(std::string(plain) + "/" + count);
        if (l > 0 && p > 0) std::printf("ratio %s / plain loop, N = %s: %.2f (medians)\n", what, count, l / p);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchratio
