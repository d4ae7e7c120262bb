// Off-screen rendering to a file: diOSRScreen2File of an 8192 x 8192 BMP in 16 tiles of 2048
// (the adapter reporting 64 MB) against one 8192 x 8192 frame-buffer render of the same scene,
// one glReadPixels and a buffered BMP write written plainly here; the image export's
// 4000 x 2000 BMP against the plain path at that size. A fill-bound scene (a few large faces)
// and a geometry-bound one (1M facets). The program ends by printing the ratios and the peak
// memory.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RT/osr_internal.h"
#include "disp.h"
#include "bench_main.h"
#include "platform/test_hooks.h"

namespace {

constexpr int kWin = 256;
// Both paths take their extent from this one constant, through diSetVuExt and through glOrtho, so
// that they show the same part of the scene.
constexpr double kExtent = 200.0;
int gScene = 0;   // 0 fill-bound, 1 geometry-bound
std::vector<float> gTris;

// The fixed seed gives the same 1,000,000 triangles on every run, nine floats each (36 MB). A
// centre lies within 95 units of the origin and a corner within 1.5 of its centre, so nothing
// passes 96.5 and the whole scene stays inside the -100..100 view.
void buildTris() {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-95.0f, 95.0f), off(-1.5f, 1.5f);
    gTris.resize(1000000 * 9);
    for (size_t i = 0; i < gTris.size(); i += 9) {
        const float x = pos(rng), y = pos(rng);
        for (int k = 0; k < 3; ++k) {
            gTris[i + 3 * k] = x + off(rng);
            gTris[i + 3 * k + 1] = y + off(rng);
            gTris[i + 3 * k + 2] = 0;
        }
    }
}

// The scene in the view's object coordinates, under whatever matrices are loaded.
void drawGeometry() {
    if (gScene == 0) {
        // Each row is x0, y0, x1, y1 and then red, green, blue; the first is a 100 x 100 square
        // from (-90, -90) to (10, 10).
        const float q[4][7] = {{-90, -90, 10, 10, 200, 40, 40}, {-10, -80, 90, 20, 40, 200, 40},
                               {-80, 10, 0, 90, 40, 40, 200}, {10, 30, 85, 85, 200, 200, 40}};
        glBegin(GL_QUADS);
        for (const auto& r : q) {
            glColor3ub(static_cast<GLubyte>(r[4]), static_cast<GLubyte>(r[5]), static_cast<GLubyte>(r[6]));
            glVertex2f(r[0], r[1]);
            glVertex2f(r[2], r[1]);
            glVertex2f(r[2], r[3]);
            glVertex2f(r[0], r[3]);
        }
        glEnd();
    } else {
        glColor3ub(180, 180, 180);
        glBegin(GL_TRIANGLES);
        for (size_t i = 0; i < gTris.size(); i += 3) glVertex3fv(&gTris[i]);
        glEnd();
    }
}

// Both paths draw through this function: setUp registers it with the library and plainRender calls
// it directly. It sets its own clear colour and turns lighting and depth testing off, so the
// picture does not depend on what the caller left enabled, and later faces cover earlier ones.
i32 hostScene(i32) {
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    drawGeometry();
    return 0;
}

bool setUp() {
    // 0 means not tried, -1 failed, 1 ready. It becomes -1 before the first step, so an early
    // return is remembered and later cases are skipped without a second attempt.
    static int state = 0;
    if (state) return state > 0;
    state = -1;
    HDC dc = benchsupport::openWindow(kWin, kWin);
    if (!dc) return false;
    LgDisplayLevelConfig = 15;
    if (LuDispInit(0, &dc) != 0) return false;
    diWinResize(0, 0, kWin, kWin);
    diSetVuExt(kExtent);
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(hostScene), 0, 0);
    // 64 MB: tiles of 2048.
    PfSetVideoInt(0, "AdapterRAM", 64u * 1024 * 1024);
    diOSRTilingLimitsForget();
    buildTris();
    state = 1;
    return true;
}

// The plain path: one frame buffer of w x h, the scene under an orthographic view of the same
// extent, one read, one buffered BMP write.
bool plainRender(int w, int h, const char* path) {
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The shorter side spans kExtent and the longer one grows with the aspect: 8192 x 8192
        // gives 100 and 100, 4000 x 2000 gives hw = 200 and hh = 100.
        const double hw = kExtent / 2 * (w > h ? double(w) / h : 1), hh = kExtent / 2 * (h > w ? double(h) / w : 1);
        glOrtho(-hw, hw, -hh, hh, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        hostScene(0);
        // The whole image is held at once, 256 MB at 8192 x 8192. The cast comes first so that the
        // product is worked out in size_t rather than int.
        std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        FILE* f = std::fopen(path, "wb");
        unsigned char head[54] = {'B', 'M'};
        // BMP rows are padded to a multiple of 4 bytes, and w % 4 is just the padding that 3 * w
        // needs: w = 5 gives 15 + 1 = 16. At 8192 and 4000 it is 0.
        const unsigned pad = w % 4, size = 54 + h * (3 * w + pad);
        // The fields are copied in the machine's byte order, which has to be little-endian to
        // match the format. Header bytes not set here stay zero, which also means no compression.
        std::memcpy(head + 2, &size, 4);
        head[10] = 54, head[14] = 40;
        std::memcpy(head + 18, &w, 4);
        std::memcpy(head + 22, &h, 4);
        head[26] = 1, head[28] = 24;
        std::fwrite(head, 1, 54, f);
        std::vector<unsigned char> row(3 * w + pad, 0);
        // glReadPixels returns the bottom row first, and a BMP of positive height stores it first
        // too, so the rows are written without a flip. Only red and blue change places, and alpha
        // is dropped.
        for (int y = 0; y < h; ++y) {
            const unsigned char* s = px.data() + static_cast<size_t>(y) * w * 4;
            for (int x = 0; x < w; ++x) row[3 * x] = s[4 * x + 2], row[3 * x + 1] = s[4 * x + 1], row[3 * x + 2] = s[4 * x];
            std::fwrite(row.data(), 1, row.size(), f);
        }
        std::fclose(f);
    }
    // This is reached on both outcomes, so the objects of an incomplete frame buffer are deleted
    // as well.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
    return ok;
}

// Mean seconds an iteration under each case's name, written by timed and read by main for the
// ratios.
std::map<std::string, double> gTimes;

void record(benchmark::State& state, const std::string& name) {
    state.SetLabel(name);
    gTimes[name] = 0;
}

template <class F>
void timed(benchmark::State& state, const std::string& name, F f) {
    if (!setUp()) {
        state.SkipWithError("no GL");
        return;
    }
    record(state, name);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f()) state.SkipWithError("failed");
        // GL may still have work queued when f returns; finishing inside the timed span charges
        // that work to this iteration.
        glFinish();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // This is a mean, not a median, and a repeated case replaces its earlier figure.
    gTimes[name] = total / static_cast<double>(state.iterations());
}

const char* kFile = "/tmp/disp-osr-bench.bmp";

void BM_Tiled8192(benchmark::State& state) {
    // The scene is chosen through the global because hostScene takes no scene argument; it must be
    // set before timed starts drawing.
    gScene = static_cast<int>(state.range(0));
    timed(state, "tiled8192/" + std::to_string(gScene), [] { return diOSRScreen2File(8192, 8192, 0, 1, kFile) == 0; });
}
void BM_Plain8192(benchmark::State& state) {
    gScene = static_cast<int>(state.range(0));
    timed(state, "plain8192/" + std::to_string(gScene), [] { return plainRender(8192, 8192, kFile); });
}
void BM_Export4000(benchmark::State& state) {
    gScene = 0;
    timed(state, "export4000", [] {
        ImgExportRequest rq{};
        rq.format = kImgBmp;
        rq.width = 4000;
        rq.height = 2000;
        std::snprintf(rq.fileName, sizeof rq.fileName, "%s", kFile);
        return LuImgExport(&rq) == 0;
    });
}
void BM_Plain4000(benchmark::State& state) {
    gScene = 0;
    timed(state, "plain4000", [] { return plainRender(4000, 2000, kFile); });
}

// Iteration counts are fixed, since one 8192 x 8192 pass writes about 200 MB. Arg becomes gScene,
// and so the suffix of the name that main looks up.
BENCHMARK(BM_Tiled8192)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain8192)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export4000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain4000)->Iterations(3)->Unit(benchmark::kMillisecond);

// VmHWM is the peak resident size in kB that Linux reports for the process; the number follows the
// six characters of the label. The result is 0 when the file or the line is absent.
long peakKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    auto ratio = [](const char* a, const char* b) {
        // A case that was filtered out or skipped gives 0.00 instead of a division by zero.
        return gTimes.count(a) && gTimes.count(b) && gTimes[b] > 0 ? gTimes[a] / gTimes[b] : 0.0;
    };
    std::printf("ratio tiled / plain, fill-bound (aim <= 1.3): %.2f\n", ratio("tiled8192/0", "plain8192/0"));
    std::printf("ratio tiled / plain, 1M facets (reported): %.2f\n", ratio("tiled8192/1", "plain8192/1"));
    std::printf("ratio export / plain at 4000 x 2000 (reported): %.2f\n", ratio("export4000", "plain4000"));
    // The peak covers the whole process, so it includes the plain path's read buffer whenever
    // those cases ran.
    std::printf("peak memory: %ld MB\n", peakKb() / 1024);
    std::remove(kFile);
    benchmark::Shutdown();
    return 0;
}
