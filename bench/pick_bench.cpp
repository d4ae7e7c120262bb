// Rectangle pick against N segments drawn through entLine3 on the pick device, next to a
// plain loop that projects the same points with the same matrix and tests them. The
// program ends by printing the ratio of the two medians for each N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "disp.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "core/views/project.h"
#include "bench_main.h"

namespace {

// Fills the pick device's matrix and view slots in setUp, so that calls through them do nothing
// and return 0.
i32 quiet() { return 0; }

// The seed is fixed, so each run tests the same segments: starts within 100 units of the origin on
// each axis, ends at most 5 further along each.
std::vector<Dline3Rec> segments(size_t n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-100.0f, 100.0f), step(-5.0f, 5.0f);
    std::vector<Dline3Rec> v(n);
    for (Dline3Rec& l : v) {
        l.at = DwireAt{0, 0, 0, 0, 0, 1};
        l.x1 = pos(rng), l.y1 = pos(rng), l.z1 = pos(rng);
        l.x2 = l.x1 + step(rng), l.y2 = l.y1 + step(rng), l.z2 = l.z1 + step(rng);
    }
    return v;
}

// Both benchmarks get the same stored vector for a given n, built before their timed loops begin.
// Map entries do not move, so the reference stays valid when another size is added.
const std::vector<Dline3Rec>& scene(size_t n) {
    static std::map<size_t, std::vector<Dline3Rec>> cache;
    auto it = cache.find(n);
    if (it == cache.end()) it = cache.emplace(n, segments(n)).first;
    return it->second;
}

// The active view turned about z and x, the pick device selected, a pick rectangle in the
// middle of the view in touch mode.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    QmDispPubVars* pv = QmDispPubVars::get();
    DwinRec* w = pv->win;
    diInitVuWin(w, 0, 200.0);
    pv->curVu = &w->views[0];
    _Dmatrix3& o = pv->curVu->orient;
    // 0.8 and 0.6 serve as cosine and sine because their squares add up to 1, which keeps the
    // matrix a pure rotation; the last column moves it by (1, 2, 3).
    const double c = 0.8, s = 0.6;
    o = _Dmatrix3{0, {0, 0, 0}, {{c, -s * c, s * s, 1}, {s, c * c, -c * s, 2}, {0, s, c, 3}}};
    diSetDspDev(kDspDevPick);
    DspDevTable& t = pv->dev.dev;
    // The slots are replaced after the device is selected and before DspSetMat runs.
    t.devLoadMatrix = t.devPushMatrix = t.devPopMatrix = t.devResetMatrix = t.devSetView = quiet;
    pv->mat.obj = LgIdentMat;
    DspSetMat();
    const float a[2] = {180, 180}, b[2] = {220, 220};
    diSetPickArea(a, b);
    pv->pick.mode = kPickTouch;
}

void BM_EntLine3(benchmark::State& state) {
    setUp();
    const std::vector<Dline3Rec>& segs = scene(size_t(state.range(0)));
    QmDispPubVars* pv = QmDispPubVars::get();
    for (auto _ : state) {
        const DspEntTable& e = pv->dev.ent;
        long hits = 0;
        for (const Dline3Rec& l : segs) hits += e.entLine3(0, &l);
        // Using the sum keeps the compiler from dropping the loop as dead code.
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainLoop(benchmark::State& state) {
    setUp();
    const std::vector<Dline3Rec>& segs = scene(size_t(state.range(0)));
    QmDispPubVars* pv = QmDispPubVars::get();
    for (auto _ : state) {
        const double(*m)[4] = viewPipe(pv);
        const DviewRec& v = *pv->curVu;
        auto project = [&](float x, float y, float z, float* out) {
            // The sum is taken in double and narrowed once to float. The matrix's third row is
            // left out, as the rectangle test needs only x and y.
            const float X = float(m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3]);
            const float Y = float(m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3]);
            out[0] = v.sx * X + v.cx;
            // Window y runs downwards, so a larger Y gives a smaller result.
            out[1] = v.cy - v.sy * Y;
        };
        long hits = 0;
        for (const Dline3Rec& l : segs) {
            float a[2], b[2];
            project(l.x1, l.y1, l.z1, a);
            project(l.x2, l.y2, l.z2, b);
            hits += diTestLine(a, b) != 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Sizes and time unit must match in both registrations: the ratio pairs runs by name and count,
// and divides times given in each run's own unit.
BENCHMARK(BM_EntLine3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

// Seven repetitions instead of the default five, so the median is the fourth of the sorted times;
// a repetition count on the command line takes precedence.
int main(int argc, char** argv) {
    return benchsupport::run(
        argc, argv,
        [](const benchsupport::RatioReporter& r) {
            for (const char* count : {"100000", "1000000"})
                r.printRatio("entLine3 / plain loop", "BM_EntLine3", "BM_PlainLoop", count);
        },
        7);
}
