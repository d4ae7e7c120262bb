// N facets drawn through entFacetSet3 on the screen device, next to a plain immediate-mode
// loop that sends the same triangles. The program ends by printing the ratio of the two for
// each N.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "disp.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/glstate.h"
#include "norx_gl.h"
#include "bench_gl.h"

namespace {

constexpr int kSize = 256;

// A window with the library's pixel format and a current context, the screen device selected.
bool setUp() {
    static int state = 0;
    if (state) return state > 0;
    state = -1;
    if (!benchGlWindow(kSize, kSize)) return false;
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->win->width = kSize;
    pv->win->height = kSize;
    diInitVuWin(pv->win, 0, 200.0);
    pv->win->views[0].visible = 1;
    pv->curVu = &pv->win->views[0];
    diSetDspDev(0);
    QmGLResetStates();
    pv->dev.dev.devSetView();
    DspSetMat();
    QmGLLighting(0);
    QmGLColor(uint8_t(200), uint8_t(200), uint8_t(200));
    diZbufferSet(1);
    state = 1;
    return true;
}

std::vector<Dfacet> facets(size_t n);

// One untimed draw, so that the first timed runs do not pay for the rasteriser's set-up.
void warmUp() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::vector<Dfacet> f = facets(1000);
    DfacetSetRec rec{};
    rec.at.flags = kAtApplied | kAtNoBoxTest;
    rec.count = static_cast<i32>(f.size());
    rec.facets = f.data();
    QmDispPubVars::get()->dev.ent.entFacetSet3(&rec);
    glFinish();
}

std::vector<Dfacet> facets(size_t n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-90.0f, 90.0f), off(-1.0f, 1.0f);
    std::vector<Dfacet> v(n);
    for (Dfacet& f : v) {
        const float cx = pos(rng), cy = pos(rng), cz = pos(rng);
        for (auto& p : f.v) {
            p[0] = cx + off(rng);
            p[1] = cy + off(rng);
            p[2] = cz + off(rng);
            p[3] = 0;
            p[4] = 0;
            p[5] = 1;
        }
    }
    return v;
}

const std::vector<Dfacet>& scene(size_t n) {
    static std::map<size_t, std::vector<Dfacet>> cache;
    auto it = cache.find(n);
    if (it == cache.end()) it = cache.emplace(n, facets(n)).first;
    return it->second;
}

void BM_EntFacetSet3(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    warmUp();
    const std::vector<Dfacet>& f = scene(size_t(state.range(0)));
    DfacetSetRec rec{};
    rec.at.flags = kAtApplied | kAtNoBoxTest;
    rec.count = static_cast<i32>(f.size());
    rec.facets = f.data();
    QmDispPubVars* pv = QmDispPubVars::get();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pv->dev.ent.entFacetSet3(&rec);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainLoop(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    warmUp();
    const std::vector<Dfacet>& f = scene(size_t(state.range(0)));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_TRIANGLES);
        for (const Dfacet& t : f)
            for (const auto& p : t.v) {
                glNormal3fv(p + 3);
                glVertex3fv(p);
            }
        glEnd();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EntFacetSet3)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Keeps the real times of every run by name, so that the median ratio can be printed at the end.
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

}  // namespace

int main(int argc, char** argv) {
    // Other work on the machine makes single runs noisy: by default each case runs five
    // times, interleaved with the others, and the medians are compared.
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
    for (const char* count : {"10000", "100000", "1000000"}) {
        const double lib = reporter.median(std::string("BM_EntFacetSet3/") + count);
        const double plain = reporter.median(std::string("BM_PlainLoop/") + count);
        if (lib > 0 && plain > 0)
            std::printf("ratio entFacetSet3 / plain loop, N = %s: %.2f (medians)\n", count, lib / plain);
    }
    benchmark::Shutdown();
    return 0;
}
