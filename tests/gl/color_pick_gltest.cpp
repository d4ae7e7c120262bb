// Colour-ID picking on real GL: ids drawn into the layer read back exactly, even on lit faces;
// the rectangle scan and the ring search; refusals.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "RT/fbo_wrappers.h"
#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "disp.h"
#include "gl_fixture.h"
#include "gl/color_pick_state.h"
#include "gl_refusal.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

// Pixel-exact drawing into the layer: x and y are layer pixels (rows from the bottom).
void pixelRect(int x0, int y0, int x1, int y1) {
    glBegin(GL_QUADS);
    glVertex2i(x0, y0);
    glVertex2i(x1, y0);
    glVertex2i(x1, y1);
    glVertex2i(x0, y1);
    glEnd();
}

class ColorPick : public disptest::GlTest {
protected:
    void start(i32 level) {
        makeCurrent(40, 30);
        level_ = LgDisplayLevelConfig;
        LgDisplayLevelConfig = level;
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diFBOAvailForget();
        diWinResize(0, 0, 40, 30);
        diSetVuExt(30);
        diResetLites();
        started_ = true;
    }
    void TearDown() override {
        if (started_) LuDispExit();
        LgDisplayLevelConfig = level_;
        GlTest::TearDown();
    }
    // Draws in layer pixels with the fixed pipeline.
    static void pixelSpace() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 40, 0, 30, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glViewport(0, 0, 40, 30);
        QmGLDepthTest(0);
        QmGLLighting(0);
    }
    std::vector<u32> picked(i32 x, i32 y, i32 w, i32 h, bool closest = false) {
        i32 n = -1;
        u32* ids = nullptr;
        const i32 r = closest ? diColorPickInqClosestPickedIDs(x, y, w, h, 0, &n, &ids)
                              : diColorPickInqPickedIDs(x, y, w, h, 0, &n, &ids);
        EXPECT_EQ(r, 0);
        std::vector<u32> out(ids, ids + (n > 0 ? n : 0));
        LuMemFree(&ids);
        return out;
    }
    i32 level_ = 0;
    bool started_ = false;
};

// A face lit by the library's lights with the material the id set, drawn by the screen's face
// entry with the entity id given (0 immediately, else from a buffer where buffers are on).
// Lighting is the fixed pipeline's at level 15 and the shaders' above it.
void litFace(i32 id = 0) {
    if (LgDisplayLevel < 20) QmGLLighting(1);
    static const float v[12] = {-8, -8, 0, 8, -8, 0, 8, 8, 0, -8, 8, 0};
    static const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    static const u32 index[6] = {0, 1, 2, 0, 2, 3};
    DtriSet rec{};
    rec.kind = 1;
    rec.count = 2;
    rec.vertCount = 4;
    rec.index = index;
    rec.verts = v;
    rec.normals = n;
    QmDispPubVars::get()->dev.dev.devTriSet3(0, id, &rec);
    QmGLLighting(0);
}

class ColorPickLevels : public ColorPick, public ::testing::WithParamInterface<i32> {};

TEST_P(ColorPickLevels, AnIdOnALitFaceReadsBackExactly) {
    start(GetParam());
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    // A rendering-context handle, with which faces with an id would come from buffers at 21 and 32.
    PkDi::Context ctx;
    ctx.makeCurrent();
    for (i32 id : {0, 7}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(diColorPickStart(0), 0);
        DspSetMat();
        QmDispPubVars::get()->dev.dev.devSetView();
        diDrawSetupColorPickFace();
        ASSERT_EQ(diColorPickSetID(0, 0x123456), 0);
        litFace(id);
        EXPECT_EQ(LgDspShdrActiveId, 0u) << "no shader left on";
        diColorPickEnd();
        EXPECT_EQ(picked(20, 15, 2, 2), std::vector<u32>{0x123456});
        EXPECT_TRUE(picked(1, 1, 2, 2).empty()) << "white is no object";
    }
    EXPECT_EQ(PkDi::Module::bufMan().find("", 7, PkDi::VertexBuffer::Face), nullptr) << "drawn immediately";
    if (LgVBODisp) {
        // A face the host keeps answers 0 in the pass, so that the host draws it immediately.
        static const float v[12] = {-8, -8, 0, 8, -8, 0, -8, 8, 0, 8, 8, 0};
        static const i32 strip[5] = {4, 0, 1, 2, 3};
        DtriSet rec{};
        rec.kind = 1;
        rec.count = 1;
        rec.vertCount = 4;
        rec.index = reinterpret_cast<const u32*>(strip);
        rec.verts = v;
        EXPECT_EQ(diVBOFaceDB_Create("doc", 8, &rec), 0);
        ASSERT_EQ(diColorPickStart(0), 0);
        EXPECT_EQ(diVBOFaceDB_Draw("doc", 8), 0);
        diColorPickEnd();
        EXPECT_EQ(diVBOFaceDB_Draw("doc", 8), 1);
        diShdrOff();
    }
    u8 c[3];
    EXPECT_EQ(diColorPickGetColor(0x123456, c), 0);
    EXPECT_EQ(c[0], 0x56);
    EXPECT_EQ(c[2], 0x12);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// From level 20 on faces are lit in the face shader, except in the pick pass.
INSTANTIATE_TEST_SUITE_P(Levels, ColorPickLevels, ::testing::Values(15, 20, 21, 32),
                         [](const ::testing::TestParamInfo<i32>& i) { return "Level" + std::to_string(i.param); });

TEST_F(ColorPick, ScanListsAdjacentRepeatsOnceAndTheRingFindsTheNearestFirst) {
    start(15);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    pixelSpace();
    // Row 10: columns 10, 11 A; 12 B; 13 A.
    glColor3ub(0x01, 0, 0);
    pixelRect(10, 10, 12, 11);
    pixelRect(13, 10, 14, 11);
    glColor3ub(0x02, 0, 0);
    pixelRect(12, 10, 13, 11);
    // Around (30, 20): C two to the right, D two rows below (row 18 is scanned first).
    glColor3ub(0x03, 0, 0);
    pixelRect(32, 20, 33, 21);
    glColor3ub(0x04, 0, 0);
    pixelRect(30, 18, 31, 19);
    i32 n = 0;
    u32* ids = nullptr;
    EXPECT_EQ(diColorPickInqPickedIDs(12, 10, 8, 1, 0, &n, &ids), 1) << "refused while the pass runs";
    diColorPickEnd();
    EXPECT_EQ(picked(12, 10, 8, 1), (std::vector<u32>{1, 2, 1}));
    EXPECT_EQ(picked(30, 20, 6, 6, true), std::vector<u32>{4});
    EXPECT_TRUE(picked(2, 25, 2, 2, true).empty());
    EXPECT_EQ(diColorPickInqPickedIDs(40, 0, 2, 2, 0, &n, &ids), 1) << "outside the layer";
    EXPECT_EQ(diColorPickInqPickedIDs(0, 0, 2, 2, 1, &n, &ids), 1) << "no such layer";
    EXPECT_EQ(diColorPickInqPickedIDs(0, 0, 2, 2, 0, &n, nullptr), 1);
    i32 w = 0, h = 0;
    EXPECT_EQ(diColorPickGetCurLayerRect(0, &w, &h), 0);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
}

TEST_F(ColorPick, WithoutFrameBuffersPickingIsRefused) {
    start(15);
    if (diFBOAvail()) GTEST_SKIP() << "frame buffers are there";
    EXPECT_EQ(diColorPickStart(0), 1);
    i32 n = 0;
    u32* ids = nullptr;
    EXPECT_EQ(diColorPickInqPickedIDs(1, 1, 2, 2, 0, &n, &ids), 1);
}

// Before the start, after the stop and without a current context every entry that reaches GL
// refuses with 1 and one line, makes no layer and starts no pass.
class ColorPickUnready : public ColorPick {
protected:
    void SetUp() override {
        ColorPick::SetUp();
        level_ = LgDisplayLevelConfig;
    }
    static void expectEveryEntryRefused(const std::string& state) {
        // An inquiry that touched its outputs answers -99.
        const auto inquiry = [](bool closest) {
            i32 n = -7;
            u32* ids = nullptr;
            const i32 r = closest ? diColorPickInqClosestPickedIDs(20, 15, 2, 2, 0, &n, &ids)
                                  : diColorPickInqPickedIDs(20, 15, 2, 2, 0, &n, &ids);
            const bool touched = n != -7 || ids;
            LuMemFree(&ids);
            return touched ? -99 : r;
        };
        struct Row {
            const char* name;
            std::function<i32()> call;
        };
        const Row rows[] = {
            {"diColorPickBufferInit", [] { return diColorPickBufferInit(40, 30, 1, 0); }},
            {"diColorPickMakeCurLayer", [] { return diColorPickMakeCurLayer(0); }},
            {"diColorPickStart", [] { return diColorPickStart(0); }},
            {"diColorPickSetID", [] { return diColorPickSetID(0, 0x123456); }},
            {"diColorPickInqPickedIDs", [inquiry] { return inquiry(false); }},
            {"diColorPickInqClosestPickedIDs", [inquiry] { return inquiry(true); }},
        };
        for (const Row& r : rows) disptest::expectRefused(state + ": " + r.name, r.call, 1);
        EXPECT_FALSE(diColorPickRunning()) << state;
        if (!wglGetCurrentContext()) return;
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0) << state << ": no layer bound";
    }
};

TEST_F(ColorPickUnready, EntriesRefuseBeforeTheStart) {
    makeCurrent(40, 30);
    expectEveryEntryRefused("before the start");
    EXPECT_EQ(diColorPickGetCurLayerRect(0, nullptr, nullptr), 1) << "no layer was made";
}

TEST_F(ColorPickUnready, EntriesRefuseAfterTheStop) {
    start(15);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    diColorPickEnd();
    LuDispExit();
    started_ = false;
    expectEveryEntryRefused("after the stop");
    EXPECT_EQ(diColorPickGetCurLayerRect(0, nullptr, nullptr), 1) << "the stop released the layers";
}

// The layers of an earlier pass stay, unread: their pixels cannot be had without a context.
TEST_F(ColorPickUnready, EntriesRefuseWithoutACurrentContext) {
    start(15);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    diColorPickEnd();
    {
        disptest::NoCurrentContext none;
        expectEveryEntryRefused("without a context");
        EXPECT_EQ(diColorPickEnd(), 0);
    }
    i32 w = 0, h = 0;
    EXPECT_EQ(diColorPickGetCurLayerRect(0, &w, &h), 0);
    EXPECT_EQ(w, 40);
    EXPECT_TRUE(picked(20, 15, 2, 2).empty()) << "with the context back the layer reads as before";
}

// Layers the context cannot make: each size is refused with one line, and no layer is made.
TEST_F(ColorPick, BuffersOfSizesNoTextureCanHaveAreRefused) {
    start(15);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    const i32 big = QmGLMaxTextureSize() + 1;
    struct Size {
        i32 w, h;
    };
    for (const Size z : {Size{0, 30}, Size{40, 0}, Size{-1, 30}, Size{40, INT_MIN}, Size{INT_MAX, 30},
                         Size{40, INT_MAX}, Size{big, 30}, Size{40, big}}) {
        const std::string name = std::to_string(z.w) + " x " + std::to_string(z.h);
        disptest::ErrorLog log;
        EXPECT_EQ(diColorPickBufferInit(z.w, z.h, 1, 0), 1) << name;
        EXPECT_EQ(log.count(200, "Disp"), 1) << name;
        EXPECT_EQ(log.entries().size(), 1u) << name;
        EXPECT_EQ(diColorPickGetCurLayerRect(0, nullptr, nullptr), 1) << name << ": no layer";
    }
    // A window of no width starts no pass: the clear would reach the window itself.
    diWinResize(0, 0, 0, 30);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        disptest::ErrorLog log;
        EXPECT_EQ(diColorPickStart(0), 1);
        EXPECT_EQ(log.count(200, "Disp"), 1);
        EXPECT_EQ(log.entries().size(), 1u);
    }
    EXPECT_FALSE(diColorPickRunning());
    EXPECT_EQ(pixel(20, 15), disptest::rgba(51, 102, 153));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace

namespace {

// A 3 x 3 grid of squares, 30 units a side with gaps of 10, in a 400 x 400 window of extent 200:
// world (x, y) is device (200 + 2x, 200 - 2y).
float cellLo(int i) { return -60.0f + 40.0f * i; }

std::vector<u32> gTouched;

i32 pickGrid(i32, intptr_t, intptr_t) {
    QmDispPubVars* pv = QmDispPubVars::get();
    static const u32 idx[6] = {0, 1, 2, 0, 2, 3};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const float x0 = cellLo(i), y0 = cellLo(j), x1 = x0 + 30, y1 = y0 + 30;
            const float v[12] = {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
            const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
            DtriSet s{};
            s.kind = 1;
            s.count = 2;
            s.vertCount = 4;
            s.index = idx;
            s.lo[0] = x0, s.lo[1] = y0, s.hi[0] = x1, s.hi[1] = y1;
            s.verts = v;
            s.normals = n;
            const i32 before = pv->pick.hits;
            pv->pick.hit = 0;
            pv->dev.ent.entTriSet3(0, 0, &s);
            if (pv->pick.hits != before) gTouched.push_back(static_cast<u32>(100 + j * 3 + i));
        }
    return 0;
}

class ColorPickAgreement : public ColorPick {
protected:
    void SetUp() override {
        ColorPick::SetUp();
        makeCurrent(400, 400);
        level_ = LgDisplayLevelConfig;
        LgDisplayLevelConfig = 15;
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        started_ = true;
        diFBOAvailForget();
        diWinResize(0, 0, 400, 400);
        diSetVuExt(200);
    }
    // The ids the pick device touches in a device rectangle.
    std::vector<u32> touched(int x0, int y0, int x1, int y1) {
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->app.appPickTrav = pickGrid;
        const float a[2] = {float(x0), float(y0)}, b[2] = {float(x1), float(y1)};
        diSetPickArea(a, b);
        pv->pick.mode = kPickTouch;
        pv->pick.hit = pv->pick.tests = pv->pick.hits = 0;
        gTouched.clear();
        diSetDspDev(1);
        diPickActVu();
        diSetDspDev(0);
        std::sort(gTouched.begin(), gTouched.end());
        return gTouched;
    }
};

TEST_F(ColorPickAgreement, RectanglesGiveTheIdsThePickDeviceTouches) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    DspSetMat();
    QmDispPubVars::get()->dev.dev.devSetView();
    diDrawSetupColorPickFace();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            diColorPickSetID(0, static_cast<u32>(100 + j * 3 + i));
            glBegin(GL_QUADS);
            glVertex2f(cellLo(i), cellLo(j));
            glVertex2f(cellLo(i) + 30, cellLo(j));
            glVertex2f(cellLo(i) + 30, cellLo(j) + 30);
            glVertex2f(cellLo(i), cellLo(j) + 30);
            glEnd();
        }
    diColorPickEnd();
    // Device rectangles: inside one cell, across two, across four, in a gap, all 2 pixels or
    // more clear of the cells' edges. Cell i spans device x 80 + 80i .. 140 + 80i.
    struct Box {
        int x0, y0, x1, y1;
        size_t ids;   // how many the pick device touches
    };
    for (const Box b : {Box{90, 90, 130, 130, 1}, Box{120, 170, 180, 190, 2}, Box{130, 130, 170, 170, 2}, Box{130, 150, 170, 190, 4},
                        Box{145, 50, 155, 350, 0}, Box{143, 143, 157, 157, 0}, Box{250, 250, 290, 270, 1}}) {
        SCOPED_TRACE(std::to_string(b.x0) + "," + std::to_string(b.y0) + " - " + std::to_string(b.x1) + "," +
                     std::to_string(b.y1));
        const std::vector<u32> expect = touched(b.x0, b.y0, b.x1, b.y1);
        EXPECT_EQ(expect.size(), b.ids);
        // The layer's rows count from the bottom: device row d is layer row 399 - d.
        const int cx = (b.x0 + b.x1) / 2, cy = 399 - (b.y0 + b.y1) / 2;
        std::vector<u32> got = picked(cx, cy, b.x1 - b.x0, b.y1 - b.y0);
        std::sort(got.begin(), got.end());
        got.erase(std::unique(got.begin(), got.end()), got.end());
        EXPECT_EQ(got, expect);
    }
}

}  // namespace
