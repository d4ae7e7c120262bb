// The height grid of CAM meshes: their boxes snapped to the grid step, one height a cell where a
// mesh lies, -1e10 elsewhere.
#include <vector>

#include "gl_refusal.h"
#include "osr_fixture.h"

namespace {
using osrtest::OsrGl;

// One mesh triangle as the CAM mesh list holds it: three points and the facet normal.
struct CamTriangle {
    double v[12];
};

class HeightGrid : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(64, 64, 10);
        if (!diFBOAvail() || !LgVBODisp) GTEST_SKIP() << "no frame buffers or vertex buffers on this GL";
    }
    void TearDown() override {
        if (started_) {
            diOSRCachesDel();
            diVBOSTLCAM_Clear();
        }
        OsrGl::TearDown();
    }
    // A square mesh from lo to hi in x and y whose height rises with x from z0 to z1.
    static i32 slope(double lo, double hi, double z0, double z1) {
        LuList* list = LuListMk(0, sizeof(CamTriangle), 2, 2, 0);
        const CamTriangle a = {{lo, lo, z0, hi, lo, z1, hi, hi, z1, 0, 0, 1}};
        const CamTriangle b = {{lo, lo, z0, hi, hi, z1, lo, hi, z0, 0, 0, 1}};
        LuListAdd(list, &a);
        LuListAdd(list, &b);
        const i32 h = diVBOSTLCAM_Idx();
        EXPECT_EQ(diVBOSTLCAM_Create(h, list), 0);
        LuListFree(&list);
        return h;
    }
};

TEST_F(HeightGrid, CellsUnderTheMeshHoldHeightsThatRiseWithIt) {
    const i32 h = slope(0.6, 3.4, 1.0, 2.0);
    i32 w = 0, ht = 0;
    double origin[3] = {};
    _Dlimit3 lim{};
    float* heights = nullptr;
    ASSERT_EQ(diOSRVBO2TopDepth(1.0, 1, &h, &w, &ht, origin, &lim, &heights), 0);
    ASSERT_NE(heights, nullptr);
    // (int)(0.6 - 1) = 0 and (int)(3.4 + 1) = 4: four cells from 0 to 4 on each side.
    EXPECT_EQ(w, 4);
    EXPECT_EQ(ht, 4);
    EXPECT_EQ(lim.xmin, 0.0f);
    EXPECT_EQ(lim.xmax, 4.0f);
    EXPECT_EQ(lim.ymax, 4.0f);
    EXPECT_DOUBLE_EQ(origin[0], 0.0);
    EXPECT_DOUBLE_EQ(origin[2], 1.0) << "the mesh's lowest point";
    auto cell = [&](int x, int y) { return heights[y * w + x]; };
    // Cell centres 1.5 and 2.5 lie on the mesh, 0.5 and 3.5 off it.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool on = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            if (on) EXPECT_GT(cell(x, y), -1e9f) << x << ", " << y;
            else EXPECT_EQ(cell(x, y), -1e10f) << x << ", " << y;
        }
    // Heights as fractions from the back clip value (-2) to the front one (2): the mesh is at
    // 1 + (x - 0.6) / 2.8 at the cell centres x = 1.5 and 2.5.
    EXPECT_NEAR(cell(1, 1), (1 + 0.9 / 2.8 + 2) / 4, 0.01);
    EXPECT_NEAR(cell(2, 1), (1 + 1.9 / 2.8 + 2) / 4, 0.01);
    EXPECT_NEAR(cell(1, 1), cell(1, 2), 1e-4) << "level along y";
    LuMemFree(&heights);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Where meshes overlap a cell holds the height of the highest, whichever is drawn last.
TEST_F(HeightGrid, OverlappingMeshesGiveTheHighestHeight) {
    const i32 low = slope(0.6, 3.4, 1.0, 1.0), high = slope(0.6, 3.4, 1.5, 1.5);
    for (const auto& order : {std::vector<i32>{low, high}, std::vector<i32>{high, low}}) {
        i32 w = 0, ht = 0;
        double origin[3] = {};
        _Dlimit3 lim{};
        float* heights = nullptr;
        ASSERT_EQ(diOSRVBO2TopDepth(1.0, 2, order.data(), &w, &ht, origin, &lim, &heights), 0);
        ASSERT_NE(heights, nullptr);
        ASSERT_EQ(w, 4);
        // Back and front clip values -1.5 and 1.5: the high mesh at the front one.
        EXPECT_NEAR(heights[1 * w + 1], 1.0, 0.01) << (order[0] == low ? "low first" : "high first");
        EXPECT_NEAR(heights[2 * w + 2], 1.0, 0.01) << (order[0] == low ? "low first" : "high first");
        LuMemFree(&heights);
    }
}

TEST_F(HeightGrid, HandlesWithoutAMeshGiveNoGrid) {
    const i32 empty = diVBOSTLCAM_Idx();
    const i32 handles[2] = {empty, -40};
    i32 w = -1, ht = -1;
    double origin[3] = {};
    _Dlimit3 lim{};
    float* heights = nullptr;
    EXPECT_EQ(diOSRVBO2TopDepth(1.0, 2, handles, &w, &ht, origin, &lim, &heights), 0);
    EXPECT_EQ(heights, nullptr);
    EXPECT_EQ(w, -1) << "nothing done";
}

// A step so small that the grid's sides do not fit an int makes no grid.
TEST_F(HeightGrid, AStepTooSmallForTheBoxMakesNoGrid) {
    const i32 h = slope(0.6, 3.4, 1.0, 2.0);
    for (const double step : {1e-12, 1e-300}) {
        i32 w = -1, ht = -1;
        double origin[3] = {};
        _Dlimit3 lim{};
        float* heights = nullptr;
        EXPECT_EQ(diOSRVBO2TopDepth(step, 1, &h, &w, &ht, origin, &lim, &heights), 1) << step;
        EXPECT_EQ(heights, nullptr) << step;
    }
}

// Without a current context the depth passes refuse with one line each and make nothing.
TEST_F(HeightGrid, WithoutAContextTheDepthPassesAreRefused) {
    const i32 h = slope(0.6, 3.4, 1.0, 2.0);
    i32 w = -1, ht = -1;
    double origin[3] = {};
    _Dlimit3 lim{};
    float* heights = nullptr;
    i32 tw = 1, th = 1, nx = 1, ny = 1;
    {
        disptest::NoCurrentContext none;
        disptest::expectRefused(
            "diOSRVBO2TopDepth", [&] { return diOSRVBO2TopDepth(1.0, 1, &h, &w, &ht, origin, &lim, &heights); }, 1);
        disptest::expectRefused("diOSRTopGridSetup", [&] { return diOSRTopGridSetup(4, 4, lim, tw, th, nx, ny); }, 1);
        disptest::expectRefused("diOSRHLViewFaceDepth", [] { return diOSRHLViewFaceDepth(16, 16, &LgIdentMat); }, 1);
        disptest::expectRefused("diOSRHLModFaceDepth", [] { diOSRHLModFaceDepth(); return 0; }, 0);
        disptest::expectRefused("diOSRHLTestObj", [] { diOSRHLTestObj(); return 0; }, 0);
    }
    EXPECT_EQ(heights, nullptr);
    EXPECT_EQ(w, -1) << "nothing done";
    EXPECT_EQ(tw | th | nx | ny, 0);
    const DspOsrVars& o = QmDispPubVars::get()->osr;
    EXPECT_EQ(o.topDepthTex | o.hlViewDepth, 0u) << "no target made";
    EXPECT_EQ(o.depthPassFlag, 0);
    EXPECT_EQ(o.active, 0) << "no view state saved";
}

}  // namespace
