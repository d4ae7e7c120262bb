// What every benchmark program shares: a window with the library's pixel format and a current
// context, and a main that runs the benchmarks (several repetitions, interleaved, unless told
// otherwise) and then prints the ratios of the medians that the program asks for.
#pragma once

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "disp.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "norx_gl.h"
#include "disp/coords.h"
#include "disp/views.h"
#include "platform/platform.h"

namespace benchsupport {

// A width x height window with a current context, as a host makes it; its device context,
// or null when a step fails.
inline HDC openWindow(int width, int height) {
    HWND w = PfCreateHostWindow(width, height);
    HDC dc = w ? GetDC(w) : nullptr;
    if (!dc) return nullptr;
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.colorBits = 24;
    want.depthBits = 24;
    want.stencilBits = 8;
    const int format = ChoosePixelFormat(dc, &want);
    if (!format || !SetPixelFormat(dc, format, &want)) return nullptr;
    HGLRC ctx = wglCreateContext(dc);
    if (!ctx || !wglMakeCurrent(dc, ctx)) return nullptr;
    return dc;
}

// The window record sized to the size x size window, its view 0 the one shown view, `across`
// units from side to side, and the installed device's view and matrices set from it.
inline void showOneView(int size, double across) {
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->width = size;
    pv->win->height = size;
    diInitVuWin(pv->win, 0, across);
    pv->win->views[0].visible = 1;
    pv->curVu = &pv->win->views[0];
    pv->dev.dev.devSetView();
    DspSetMat();
}

// The library started once, as a host starts it, on a size x size window whose one view shows
// -100..100, drawing the wire pass unlit: false when any step fails or the GL level keeps no
// vertex buffers.
inline bool startWireView(int size) {
    static const bool ok = [size] {
        HDC dc = openWindow(size, size);
        if (!dc || LuDispInit(0, &dc) != 0 || !LgVBODisp) return false;
        showOneView(size, 200.0);
        diDrawSetupWire();
        QmGLLighting(0);
        return true;
    }();
    return ok;
}

// Times whole frames of draw(), each cleared first and finished; range(0) items a frame.
template <class Draw>
void frames(benchmark::State& state, Draw draw) {
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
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
    // The ratio of the two runs' medians; negative when either is missing.
    double ratio(const std::string& a, const std::string& b) const {
        const double x = median(a), y = median(b);
        return x > 0 && y > 0 ? x / y : -1;
    }
    // Prints "ratio <what>, N = <count>: r (medians)" when both runs exist.
    void printRatio(const char* what, const std::string& lib, const std::string& plain, const char* count) const {
        const double r = ratio(lib + "/" + count, plain + "/" + count);
        if (r >= 0) std::printf("ratio %s, N = %s: %.2f (medians)\n", what, count, r);
    }
    std::map<std::string, std::vector<double>> times;
};

// Other work on the machine makes single runs noisy: unless the command line says otherwise,
// each case runs `repetitions` times, interleaved with the others, and the medians are compared.
inline int run(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios, int repetitions = 5) {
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
    ratios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
