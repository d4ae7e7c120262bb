// N single lines drawn from a loaded composite set (one GL buffer and one draw per attribute
// group) in the wire pass, next to the same lines sent one at a time through the line entity
// function. The program ends by printing the ratio of the two for each N.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <map>
#include <random>
#include <vector>

#include "disp.h"
#include "disp/gllevel.h"
#include "norx_gl.h"
#include "bench_main.h"

namespace {

constexpr int kSize = 256;

bool setUp() { return benchsupport::startWireView(kSize); }

// n lines in four colours.
const std::vector<Dline3Rec>& lines(size_t n) {
    static std::map<size_t, std::vector<Dline3Rec>> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-95.0f, 95.0f);
    std::vector<Dline3Rec> v(n);
    for (size_t i = 0; i < n; ++i) {
        const u8 c = static_cast<u8>(60 * (i % 4) + 60);
        v[i] = Dline3Rec{{0, c, 255, c, 0, 1}, pos(rng), pos(rng), 0.0f, pos(rng), pos(rng), 0.0f};
    }
    return cache.emplace(n, std::move(v)).first->second;
}

void BM_SetLines(benchmark::State& state) {
    if (!setUp()) return state.SkipWithError("no vertex buffers");
    const i32 h = diVBOSet_New();
    for (const Dline3Rec& l : lines(size_t(state.range(0)))) diVBOSet_AddLine3(h, &l);
    diVBOSet_LoadData(h);
    benchsupport::frames(state, [&] { diVBOSet_Draw(h); });
    diVBOSet_Delete(h);
}

void BM_LineByLine(benchmark::State& state) {
    if (!setUp()) return state.SkipWithError("no vertex buffers");
    const std::vector<Dline3Rec>& v = lines(size_t(state.range(0)));
    auto* entLine3 = QmDispPubVars::get()->dev.ent.entLine3;
    benchsupport::frames(state, [&] {
        for (const Dline3Rec& l : v) entLine3(0, &l);
    });
}

BENCHMARK(BM_SetLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineByLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& r) {
        for (const char* count : {"1000", "10000", "100000"})
            r.printRatio("set lines / line by line", "BM_SetLines", "BM_LineByLine", count);
    });
}
