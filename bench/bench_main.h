// What every benchmark program shares: a window with the library's pixel format and a current
// context, and a main that runs the benchmarks (five repetitions, interleaved, unless told
// otherwise) and then prints the ratios of the medians that the program asks for.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace benchsupport {

// A size x size window with a current context; false when a step fails.
inline bool openWindow(int size) {
    HWND w = PfCreateHostWindow(size, size);
    HDC dc = w ? GetDC(w) : nullptr;
    if (!dc) return false;
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.colorBits = 24;
    want.depthBits = 24;
    int format = ChoosePixelFormat(dc, &want);
    if (!format || !SetPixelFormat(dc, format, &want)) return false;
    HGLRC ctx = wglCreateContext(dc);
    return ctx && wglMakeCurrent(dc, ctx);
}

// Keeps the real times of every run by name, so that median ratios can be printed at the end.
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
    // Prints "ratio <what>, N = <count>: r (medians)" when both runs exist.
    void printRatio(const char* what, const std::string& lib, const std::string& plain, const char* count) const {
        const double a = median(lib + "/" + count), b = median(plain + "/" + count);
        if (a > 0 && b > 0) std::printf("ratio %s, N = %s: %.2f (medians)\n", what, count, a / b);
    }
    std::map<std::string, std::vector<double>> times;
};

// Other work on the machine makes single runs noisy: by default each case runs five times,
// interleaved with the others, and the medians are compared.
inline int run(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios) {
    std::vector<char*> args(argv, argv + argc);
    static char reps[] = "--benchmark_repetitions=5";
    static char mix[] = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) {
        args.insert(args.begin() + 1, mix);
        args.insert(args.begin() + 1, reps);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ratios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
