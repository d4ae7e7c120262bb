// N segments through the EMF device's devLine2 slot (clipping off), next to a plain fwrite
// loop that writes the same records; the files are compared, and the program ends by
// printing device / plain for each N. The records stream to the file, so memory stays flat.
// Texts of 1,000 and 16,000 characters show that a text's time grows with its length only.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "bench_main.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "disp.h"
#include "platform/platform.h"

namespace {

const char* kDev = "/tmp/disp_bench_dev.emf";
const char* kPlain = "/tmp/disp_bench_plain.emf";

const std::vector<float>& points(size_t n) { return benchPagePoints(n, 5); }

DplotParam record() {
    DplotParam p{};
    p.paperWidthMm = 160;
    p.paperHeightMm = 120;
    p.plotScale = p.widthScale = 1;
    p.savedPrinterOn = 1;   // the display is the reference device
    return p;
}

std::string slurp(const char* path) { return benchSlurp(path); }

double gScale = 1;   // metafile units a millimetre, as the device found them

void device(size_t n) {
    const DplotParam p = record();
    LgPlotParam = p;
    d_emf_open(kDev, &p);
    diSetDspDev(9);
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    const std::vector<float>& pts = points(n);
    for (size_t i = 0; i < n; ++i) t.devLine2(&pts[2 * i], &pts[2 * i + 2]);
    d_emf_close();
}

// The records of one stroked segment, with the running bounds in its stroke record.
struct Plain {
    FILE* f;
    int32_t b[4] = {0, 0, -1, -1};
    bool any = false;
    void grow(int32_t x, int32_t y) {
        if (!any) {
            b[0] = b[2] = x, b[1] = b[3] = y, any = true;
            return;
        }
        b[0] = x < b[0] ? x : b[0], b[1] = y < b[1] ? y : b[1];
        b[2] = x > b[2] ? x : b[2], b[3] = y > b[3] ? y : b[3];
    }
    void rec(const uint32_t* words, size_t n) { std::fwrite(words, 4, n, f); }
    void segment(const float* a, const float* c) {
        const int32_t x0 = int32_t(a[0] * gScale + 0.5), y0 = int32_t(a[1] * gScale + 0.5);
        const int32_t x1 = int32_t(c[0] * gScale + 0.5), y1 = int32_t(c[1] * gScale + 0.5);
        const uint32_t begin[2] = {59, 8};
        rec(begin, 2);
        grow(x0, y0);
        const uint32_t move[4] = {27, 16, uint32_t(x0), uint32_t(y0)};
        rec(move, 4);
        grow(x1, y1);
        const uint32_t line[4] = {54, 16, uint32_t(x1), uint32_t(y1)};
        rec(line, 4);
        const uint32_t end[2] = {60, 8};
        rec(end, 2);
        const uint32_t stroke[6] = {64, 24, uint32_t(b[0]), uint32_t(b[1]), uint32_t(b[2]), uint32_t(b[3])};
        rec(stroke, 6);
    }
};

void plain(size_t n, const std::string& head, const std::string& tail) {
    Plain p{std::fopen(kPlain, "wb")};
    std::fwrite(head.data(), 1, head.size(), p.f);
    const std::vector<float>& pts = points(n);
    for (size_t i = 0; i < n; ++i) p.segment(&pts[2 * i], &pts[2 * i + 2]);
    std::fwrite(tail.data(), 1, tail.size(), p.f);
    std::fclose(p.f);
}

void run(benchmark::State& state, bool isPlain) {
    static bool started = false;
    if (!started) {
        QmDispPubVars::get()->appInit();
        started = true;
    }
    const size_t n = size_t(state.range(0));
    device(n);
    const std::string dev = slurp(kDev);
    // The header and the opening pen up to the first path, 72 bytes a segment, then the
    // closing records.
    auto word = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, dev.data() + at, 4);
        return v;
    };
    size_t first = 0;
    while (first + 8 <= dev.size() && word(first) != 59) first += word(first + 4) ? word(first + 4) : dev.size();
    const size_t body = 72 * n;
    if (first + body > dev.size()) {
        state.SkipWithError("the device's file is short");
        return;
    }
    const std::string head = dev.substr(0, first), tail = dev.substr(first + body);
    // The scale the device used: 1 mm in metafile units from its first segment's start.
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const double x = double(GetDeviceCaps(dc, HORZRES)) / GetDeviceCaps(dc, HORZSIZE);
    const double y = double(GetDeviceCaps(dc, VERTRES)) / GetDeviceCaps(dc, VERTSIZE);
    DeleteDC(dc);
    gScale = x < y ? x : y;
    if (isPlain) {
        plain(n, head, tail);
        if (slurp(kPlain) != dev) state.SkipWithError("the files differ");
    }
    for (auto _ : state) {
        if (isPlain) plain(n, head, tail);
        else device(n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EmfLine2(benchmark::State& s) { run(s, false); }
void BM_EmfLine2Plain(benchmark::State& s) { run(s, true); }
BENCHMARK(BM_EmfLine2)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmfLine2Plain)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One text of N characters through the devText2 slot into a metafile: the time a character
// should not grow with N.
void BM_EmfText(benchmark::State& state) {
    QmDispPubVars::get()->appInit();
    std::string text;
    while (text.size() < size_t(state.range(0))) text += "Plot text W.";
    text.resize(size_t(state.range(0)));
    const DplotParam p = record();
    LgPlotParam = p;
    const float at[2] = {10, 10};
    for (auto _ : state) {
        d_emf_open(kDev, &p);
        diSetDspDev(9);
        QmDispPubVars::get()->dev.dev.devText2(at, text.c_str());
        d_emf_close();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EmfText)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& reporter) {
        for (const char* n : {"100000", "1000000"}) {
            const double r = reporter.ratio(std::string("BM_EmfLine2/") + n, std::string("BM_EmfLine2Plain/") + n);
            if (r >= 0) std::printf("device / plain fwrite, EmfLine2, N = %s: %.2f (aim: 1.5 or less)\n", n, r);
        }
        // Time per character of the long text over that of the short one.
        const double t = reporter.ratio("BM_EmfText/16000", "BM_EmfText/1000");
        if (t >= 0) std::printf("EmfText per character, N = 16000 / N = 1000: %.2f (aim: 2 or less)\n", t / 16);
    });
}
