// A part of 1,000,000 triangles (2,000 faces of 500, with normals, curvatures and four
// appearances) drawn at GL level 32 in a 512 x 512 window three ways: from its part-face buffer
// in the opaque face pass, by a plain loop over the same groups uploaded by the benchmark (the
// program the library leaves bound, the same attribute pointers, one glDrawElements a group),
// and face by face through the screen's immediate path. The program ends by printing the
// ratios of the medians; the library and plain depth images are compared once, untimed.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PkDi/Context.h"
#include "disp.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "vbo/part_face_groups.h"
#include "bench_main.h"

namespace {

constexpr int kWin = 512;
constexpr int kFacesX = 50, kFacesY = 40;   // 2,000 faces
constexpr int kQuadsX = 10, kQuadsY = 25;   // 500 triangles a face, as 10 strips
constexpr double kExtent = 2.2;

// One face: a patch of a gently curved height field, its strips and its record.
struct Face {
    std::vector<float> pos, nrm, curv;
    std::vector<i32> runs;
    DtriSet rec{};
};

float height(float x, float y) { return 0.15f * std::sin(2.0f * x) * std::cos(1.5f * y); }

void buildFace(Face& f, int fx, int fy) {
    const float w = 2.0f / kFacesX, h = 2.0f / kFacesY;
    const float x0 = -1.0f + fx * w, y0 = -1.0f + fy * h;
    const int nx = kQuadsX + 1, ny = kQuadsY + 1;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float x = x0 + w * i / kQuadsX, y = y0 + h * j / kQuadsY;
            const float dzdx = 0.3f * std::cos(2.0f * x) * std::cos(1.5f * y);
            const float dzdy = -0.225f * std::sin(2.0f * x) * std::sin(1.5f * y);
            const float len = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0f);
            f.pos.insert(f.pos.end(), {x, y, height(x, y)});
            f.nrm.insert(f.nrm.end(), {-dzdx / len, -dzdy / len, 1.0f / len});
            f.curv.insert(f.curv.end(), {-0.6f * std::sin(2.0f * x), -0.34f * std::cos(1.5f * y)});
        }
    // One strip a column of quads: 2 (ny) vertices, 2 (ny - 1) triangles, counter-clockwise.
    for (int i = 0; i < kQuadsX; ++i) {
        f.runs.push_back(2 * ny);
        for (int j = 0; j < ny; ++j) {
            f.runs.push_back(j * nx + i);
            f.runs.push_back(j * nx + i + 1);
        }
    }
    // Even strip triangles are (s0, s1, s2): left bottom, right bottom, left top.
    DtriSet& r = f.rec;
    static const _Dcolor kColors[4] = {{220, 120, 40}, {60, 140, 220}, {200, 200, 200}, {90, 190, 90}};
    const int look = (fx + fy) % 4;
    r.at.diffuse = 80;
    r.at.specular = 30;
    r.at.shininess = 20;
    r.at.front = kColors[look];
    r.at.back = kColors[look];
    r.at.specColor = {255, 255, 255};
    r.kind = 1;
    r.count = kQuadsX;
    r.vertCount = nx * ny;
    r.index = reinterpret_cast<const u32*>(f.runs.data());
    r.verts = f.pos.data();
    r.normals = f.nrm.data();
    r.curvatures = f.curv.data();
}

std::vector<Face>& faces() {
    static std::vector<Face> v;
    if (v.empty()) {
        v.resize(kFacesX * kFacesY);
        for (int fy = 0; fy < kFacesY; ++fy)
            for (int fx = 0; fx < kFacesX; ++fx) buildFace(v[static_cast<size_t>(fy * kFacesX + fx)], fx, fy);
    }
    return v;
}

// The plain path's own copy of the groups.
struct PlainGroup {
    GLuint vbo = 0, ibo = 0;
    GLsizei count = 0;
};
std::vector<PlainGroup> gPlain;
GLuint gProgram = 0;

void frameStart() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    diDrawSetupFaceOpaque();
}

void drawLibrary() {
    frameStart();
    diVBOBrepFace_Draw("bench", 1);
}

void drawPlain() {
    frameStart();
    glUseProgram(gProgram);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    for (GLuint a = 2; a <= 4; ++a) glDisableVertexAttribArray(a);
    for (const PlainGroup& g : gPlain) {
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(12));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void drawImmediate() {
    frameStart();
    diShdrOff();
    QmDispPubVars* pv = QmDispPubVars::get();
    for (const Face& f : faces()) {
        pv->dev.dev.devSetFaceAttrib(&f.rec.at);
        pv->dev.dev.devTriStrip3(0, 0, &f.rec);
    }
}

std::vector<float> depthImage(void (*draw)()) {
    draw();
    glFinish();
    std::vector<float> d(static_cast<size_t>(kWin) * kWin);
    glReadPixels(0, 0, kWin, kWin, GL_DEPTH_COMPONENT, GL_FLOAT, d.data());
    return d;
}

bool setUp() {
    static int state = 0;
    if (state) return state > 0;
    state = -1;
    HDC dc = benchsupport::openWindow(kWin, kWin);
    if (!dc || LuDispInit(0, &dc) != 0) return false;
    if (LgDisplayLevel != 32 || !LgVBODisp) {
        std::fprintf(stderr, "part-face benchmark: GL level %d, buffers %s\n", LgDisplayLevel, LgVBODisp ? "on" : "off");
        return false;
    }
    auto* ctx = new PkDi::Context;   // lives as long as the program
    ctx->makeCurrent();
    diWinResize(0, 0, kWin, kWin);
    diSetVuExt(kExtent);
    diViewSetPipe();
    diGLDevViewSetup();
    QmDispPubVars* pv = QmDispPubVars::get();
    DlightRec& L = pv->lights[0];
    L.on = 1;
    L.kind = 2;
    L.color[0] = L.color[1] = L.color[2] = 255;
    L.intensity = 1.0f;
    L.dir[0] = -0.4f;
    L.dir[2] = -1.0f;
    diGLDevSetLight(0, &L);

    for (const Face& f : faces()) diVBOBrepFace_Add(0, 0, 0, 0, "bench", &f.rec);
    for (const BrepFaceGroup& g : diVBOBrepFaceAccum().groups) {
        PlainGroup p;
        glGenBuffers(1, &p.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, p.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * 4), g.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &p.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * 4), g.indices.data(),
                     GL_STATIC_DRAW);
        p.count = static_cast<GLsizei>(g.indices.size());
        gPlain.push_back(p);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (diVBOBrepFace_Create("bench", 1) != 0) return false;

    // One library frame leaves its program bound for the plain path; then the depth check.
    drawLibrary();
    gProgram = LgDspShdrActiveId;
    size_t triangles = 0;
    for (const PlainGroup& p : gPlain) triangles += static_cast<size_t>(p.count) / 3;
    const std::vector<float> lib = depthImage(drawLibrary), plain = depthImage(drawPlain);
    size_t covered = 0;
    for (float z : lib) covered += z < 1.0f ? 1 : 0;
    const bool same = std::memcmp(lib.data(), plain.data(), lib.size() * sizeof(float)) == 0;
    std::printf("part: %zu faces, %zu groups, %zu triangles; depth images of library and plain %s (%zu pixels covered)\n",
                faces().size(), gPlain.size(), triangles, same ? "identical" : "DIFFER", covered);
    state = 1;
    return true;
}

void timeFrames(benchmark::State& state, void (*draw)()) {
    if (!setUp()) {
        state.SkipWithError("no GL 3.2 context with buffers");
        return;
    }
    for (auto _ : state) {
        draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}

void BM_PartFaceLibrary(benchmark::State& state) { timeFrames(state, drawLibrary); }
void BM_PartFacePlain(benchmark::State& state) { timeFrames(state, drawPlain); }
void BM_PartFaceImmediate(benchmark::State& state) { timeFrames(state, drawImmediate); }

BENCHMARK(BM_PartFaceLibrary)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartFacePlain)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartFaceImmediate)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::run(argc, argv, [](const benchsupport::RatioReporter& r) {
        r.printRatio("library / plain (aim <= 1.05)", "BM_PartFaceLibrary", "BM_PartFacePlain", "1000000");
        r.printRatio("library / immediate (aim <= 0.8)", "BM_PartFaceLibrary", "BM_PartFaceImmediate", "1000000");
    });
}
