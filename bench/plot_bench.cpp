// N segments through the EPS and HP-GL/2 devLine2 and devPolyline2 slots (clipping off),
// next to a plain fprintf loop that writes the same bytes. Every file of a device is
// compared with its plain twin; the program ends by printing device / plain for each N.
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

namespace {

// Each benchmark goes through run, which first lets the device write its file untimed and cuts
// that file into the part before and the part after the segments. The plain writer reuses those
// two parts and formats only the segments itself, so its file can be checked byte for byte before
// timing starts. Both sides draw from the same point list, and each timed pass covers opening,
// writing and closing a file. The two sides meet only through the files on disk, so the device has
// to run before split and plain.
constexpr double kUnits = 40.0;   // HP-GL/2 plotter units a millimetre at 0.025 mm
constexpr double kPageH = 120.0;

// Points 0 to n are read by both writers, so n segments need n + 1 x,y pairs, that is 2n + 2
// floats.
const std::vector<float>& points(size_t n) { return benchPagePoints(n, 11); }

// All scales are 1, so page millimetres reach the file unscaled apart from the HP-GL unit, 1 / 40
// = 0.025 mm. The page height must stay equal to kPageH, because plain uses it to turn y over.
DplotParam record() {
    DplotParam p{};
    p.paperWidthMm = 160;
    p.paperHeightMm = kPageH;
    p.plotScale = p.widthScale = p.dashFactor = 1;
    p.hpglKind = 2;
    p.hpglMmPerUnit = 1.0 / kUnits;
    return p;
}

std::string slurp(const char* path) { return benchSlurp(path); }

enum Fmt { kEps, kHpgl };
enum Shape { kLines, kPolyline };

// The two writers get different paths so that both results exist at once for the comparison. Lines
// and polylines of one format share a path, and each run replaces the file before it.
const char* fileOf(Fmt f, bool plain) {
    if (f == kEps) return plain ? "/tmp/disp_bench_plain.eps" : "/tmp/disp_bench_dev.eps";
    return plain ? "/tmp/disp_bench_plain.plt" : "/tmp/disp_bench_dev.plt";
}

// The device's file: open, the slots, close.
void device(Fmt f, Shape s, size_t n) {
    const DplotParam p = record();
    const std::vector<float>& pts = points(n);
    if (f == kEps) {
        d_eps_open(fileOf(f, false), &p);
        diSetDspDev(3);
    } else {
        d_hpgl_open(fileOf(f, false), &p);
        diSetDspDev(2);
    }
    // Taken after diSetDspDev, so that the slots called below belong to the device just selected.
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    if (s == kLines)
        for (size_t i = 0; i < n; ++i) t.devLine2(&pts[2 * i], &pts[2 * i + 2]);
    else
        t.devPolyline2(i32(n + 1), pts.data());
    // The close has to come before anyone reads the file back, since split looks for text that
    // stands at its very end.
    if (f == kEps) d_eps_close();
    else d_hpgl_close();
}

// The same bytes by fprintf: the opening and the end copied from the device's file.
void plain(Fmt f, Shape s, size_t n, const std::string& head, const std::string& tail) {
    const std::vector<float>& pts = points(n);
    FILE* out = std::fopen(fileOf(f, true), "wb");
    std::fwrite(head.data(), 1, head.size(), out);
    // Page millimetres become file coordinates here. For HP-GL, x = 10 gives 10 * 40 = 400 and y =
    // 20 gives (120 - 20) * 40 = 4000; for EPS the same point is 10, 100.
    auto X = [&](size_t i) { return f == kEps ? double(pts[2 * i]) : pts[2 * i] * kUnits; };
    auto Y = [&](size_t i) { return f == kEps ? kPageH - pts[2 * i + 1] : (kPageH - pts[2 * i + 1]) * kUnits; };
    if (f == kEps) {
        if (s == kLines) {
            for (size_t i = 0; i < n; ++i) std::fprintf(out, " %f %f M %f %f D S", X(i), Y(i), X(i + 1), Y(i + 1));
        } else {
            std::fprintf(out, " %f %f M %f %f D", X(0), Y(0), X(1), Y(1));
            for (size_t i = 2; i <= n; ++i) std::fprintf(out, " %f %f D", X(i), Y(i));
            std::fputs(" S", out);
        }
    } else {
        // The pen-up that ends one line also introduces the start point of the next, so only the
        // first needs a PU of its own. Two lines give PUx,yPDx,yPUx,yPDx,yPU.
        std::fputs("PU", out);
        if (s == kLines) {
            for (size_t i = 0; i < n; ++i) std::fprintf(out, "%f,%fPD%f,%fPU", X(i), Y(i), X(i + 1), Y(i + 1));
        } else {
            // The first segment is written apart because it carries the PD; later points only
            // extend its coordinate list. This needs n to be at least 1.
            std::fprintf(out, "%f,%fPD%f,%f", X(0), Y(0), X(1), Y(1));
            for (size_t i = 2; i <= n; ++i) std::fprintf(out, ",%f,%f", X(i), Y(i));
            std::fputs("PU", out);
        }
    }
    std::fwrite(tail.data(), 1, tail.size(), out);
    std::fclose(out);
}

// The opening and the end of a device file around what the slots wrote.
void split(Fmt f, const std::string& text, std::string* head, std::string* tail) {
    // The text must hold both marks. The opening is searched from the front and kept whole in
    // head, while the end is searched from the back and starts tail; a last PU written by the
    // slots therefore stays outside tail, although tail begins with PU too.
    const std::string open = f == kEps ? "setfont\n" : "LTPUPWSP16";
    const std::string end = f == kEps ? "\nrestore\n" : "PUSP0;";
    const size_t a = text.find(open) + open.size(), b = text.rfind(end);
    *head = text.substr(0, a);
    *tail = text.substr(b);
}

void run(benchmark::State& state, Fmt f, Shape s, bool isPlain) {
    // The library calls a benchmark function several times while it looks for an iteration count,
    // so the start-up is guarded to happen once per process.
    static bool started = false;
    if (!started) {
        QmDispPubVars::get()->appInit();
        started = true;
    }
    const size_t n = size_t(state.range(0));
    // This untimed pass supplies the reference file, and it runs for the plain case too, which has
    // no head and tail without it.
    device(f, s, n);
    std::string head, tail;
    split(f, slurp(fileOf(f, false)), &head, &tail);
    if (isPlain) {
        plain(f, s, n, head, tail);
        // After SkipWithError the loop below makes no iterations, so a plain writer whose bytes
        // differ yields no time to compare.
        if (slurp(fileOf(f, true)) != slurp(fileOf(f, false))) state.SkipWithError("the files differ");
    }
    for (auto _ : state) {
        if (isPlain) plain(f, s, n, head, tail);
        else device(f, s, n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EpsLine2(benchmark::State& s) { run(s, kEps, kLines, false); }
void BM_EpsLine2Plain(benchmark::State& s) { run(s, kEps, kLines, true); }
void BM_EpsPolyline2(benchmark::State& s) { run(s, kEps, kPolyline, false); }
void BM_EpsPolyline2Plain(benchmark::State& s) { run(s, kEps, kPolyline, true); }
void BM_HpglLine2(benchmark::State& s) { run(s, kHpgl, kLines, false); }
void BM_HpglLine2Plain(benchmark::State& s) { run(s, kHpgl, kLines, true); }
void BM_HpglPolyline2(benchmark::State& s) { run(s, kHpgl, kPolyline, false); }
void BM_HpglPolyline2Plain(benchmark::State& s) { run(s, kHpgl, kPolyline, true); }

#define PLOT_BENCH(fn) BENCHMARK(fn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
PLOT_BENCH(BM_EpsLine2);
PLOT_BENCH(BM_EpsLine2Plain);
PLOT_BENCH(BM_EpsPolyline2);
PLOT_BENCH(BM_EpsPolyline2Plain);
PLOT_BENCH(BM_HpglLine2);
PLOT_BENCH(BM_HpglLine2Plain);
PLOT_BENCH(BM_HpglPolyline2);
PLOT_BENCH(BM_HpglPolyline2Plain);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& reporter) {
        for (const char* slot : {"EpsLine2", "EpsPolyline2", "HpglLine2", "HpglPolyline2"})
            for (const char* n : {"100000", "1000000"}) {
                // The names must match the registered ones exactly, for example BM_EpsLine2/100000
                // against BM_EpsLine2Plain/100000. A size changed in PLOT_BENCH has to change in
                // this list as well.
                const double r =
                    reporter.ratio(std::string("BM_") + slot + "/" + n, std::string("BM_") + slot + "Plain/" + n);
                if (r >= 0) std::printf("device / plain fprintf, %s, N = %s: %.2f (aim: 0.5 or less)\n", slot, n, r);
            }
    });
}
