// A console reporter that keeps the real time of every run by name, so that a benchmark
// program can print the ratio of two runs at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // a / b of the two runs' times; negative when either is missing.
    double ratio(const std::string& a, const std::string& b) const {
        const auto x = times.find(a), y = times.find(b);
        if (x == times.end() || y == times.end() || !(y->second > 0)) return -1;
        return x->second / y->second;
    }
    std::map<std::string, double> times;
};
