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
#include "bench_main.h"

namespace {

// Random small triangles are timed on two paths into the same window: one call that takes the
// whole array, and a loop that sends each corner. Both benchmarks share the GL state made by
// setUp, the first draw made by warmUp and the cached arrays from scene, so they differ only in
// how the triangles are sent. Each timed frame clears, draws and waits for GL to finish.
constexpr int kSize = 256;

// A window with the library's pixel format and a current context, the screen device selected.
bool setUp() {
    // 0 means not tried, 1 ready and -1 failed.
    static int state = 0;
    if (state) return state > 0;
    // Marked as failed before the attempt, so an early return is remembered and later calls do not
    // try to open the window again.
    state = -1;
    if (!benchsupport::openWindow(kSize, kSize)) return false;
    diSetDspDev(kDspDevScreen);
    QmGLResetStates();
    benchsupport::showOneView(kSize, 200.0);
    QmGLLighting(0);
    // Set once for both sides: neither timed loop sends a colour.
    QmGLColor(uint8_t(200), uint8_t(200), uint8_t(200));
    diZbufferSet(1);
    state = 1;
    return true;
}

std::vector<Dfacet> facets(size_t n);

// One untimed draw, so that the first timed runs do not pay for the rasteriser's set-up.
void warmUp() {
    // Whichever benchmark runs first pays for this draw; the flag is shared, so the other one
    // skips it. It needs the context from setUp.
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

// The fixed seed gives the same triangles for the same n on every run. Corners lie within 1 of a
// centre in -90 to 90, so coordinates stay within -91 to 91. Each corner is six floats, position
// then normal, and the normal is (0, 0, 1) whatever way the triangle really faces.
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

// The returned reference stays valid when other sizes are added, because std::map does not move
// its elements.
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
    // The record only points at the cached array, which outlives the benchmark.
    rec.facets = f.data();
    QmDispPubVars* pv = QmDispPubVars::get();
    for (auto _ : state) {
        // Without the depth clear, values left by the last frame would affect which fragments pass
        // in this one.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pv->dev.ent.entFacetSet3(&rec);
        // GL may queue work and return early; waiting here puts the drawing itself inside the
        // measured time.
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
                // The normal goes first because glVertex takes whatever normal is current at that
                // moment.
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

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& r) {
        // These counts repeat the Arg values above, and a pair is looked up by function name and
        // count, so both places have to change together.
        for (const char* count : {"10000", "100000", "1000000"})
            r.printRatio("entFacetSet3 / plain loop", "BM_EntFacetSet3", "BM_PlainLoop", count);
    });
}
