// N markers drawn from a loaded point set (one instanced draw per attribute group), next to the
// same points sent one at a time through the point entity function, as they are drawn where
// instancing is missing. The program ends by printing the ratio of the two for each N.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <map>
#include <random>
#include <vector>

#include "PkDi/PointSetVBO.h"
#include "disp.h"
#include "disp/coords.h"
#include "disp/gllevel.h"
#include "norx_gl.h"
#include "bench_main.h"

namespace {

constexpr int kSize = 256;

// Markers are drawn in the wire pass; the instanced draw needs instanced arrays.
bool setUp() { return benchsupport::startWireView(kSize) && LgInstArraysEnable; }

// n points in four colours, a plus marker each.
const std::vector<Dpoint3Rec>& points(size_t n) {
    static std::map<size_t, std::vector<Dpoint3Rec>> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-95.0f, 95.0f);
    std::vector<Dpoint3Rec> v(n);
    for (size_t i = 0; i < n; ++i) {
        const u8 c = static_cast<u8>(60 * (i % 4) + 60);
        v[i] = Dpoint3Rec{{0, c, 255, c, 1, 2}, pos(rng), pos(rng), 0.0f};
    }
    return cache.emplace(n, std::move(v)).first->second;
}

void BM_PointSet(benchmark::State& state) {
    if (!setUp()) return state.SkipWithError("no instanced arrays");
    PkDi::PointSetVBO set;
    for (const Dpoint3Rec& p : points(size_t(state.range(0)))) set.add(&p);
    set.load();
    benchsupport::frames(state, [&] { set.draw(); });
}

void BM_PointByPoint(benchmark::State& state) {
    if (!setUp()) return state.SkipWithError("no instanced arrays");
    const std::vector<Dpoint3Rec>& pts = points(size_t(state.range(0)));
    auto* entPoint3 = QmDispPubVars::get()->dev.ent.entPoint3;
    benchsupport::frames(state, [&] {
        for (Dpoint3Rec p : pts) entPoint3(&p);
    });
}

BENCHMARK(BM_PointSet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointByPoint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& r) {
        for (const char* count : {"1000", "10000", "100000"})
            r.printRatio("point set (instanced) / point by point", "BM_PointSet", "BM_PointByPoint", count);
    });
}
