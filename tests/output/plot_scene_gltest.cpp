// One host scene drawn on the screen and through the EPS and HP-GL/2 devices: ghostscript's
// picture and the HP-GL/2 pen moves must show what the screen shows, the same way up.
#include <gtest/gtest.h>

#include <cstring>

#include "disp.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/lights.h"
#include "disp/module.h"
#include "gl_fixture.h"
#include "hpgl_reader.h"
#include "norx_core.h"
#include "picture_tools.h"
#include "plot_tools.h"

namespace {
using namespace plottest;
using disptest::GlTest;

// One size for the window and the page lets the masks of the screen and the plots be compared
// without scaling.
constexpr int kW = 160, kH = 120;   // window pixels = page millimetres

const DwireAt kRed{0, 255, 0, 0, 0, 1};
const DwireAt kBlue{0, 0, 0, 255, 0, 1};
const DwireAt kGreen{0, 0, 255, 0, 0, 1};

// World units are pixels, the origin at the window centre, y up. The picture is lopsided on
// purpose, so that a page upside down cannot pass.
i32 scene(i32) {
    // Draws through the entity table of whichever device is current, so the same calls serve the
    // screen and the plots. The differences are the clearing, the polygon with a hole and the
    // label.
    QmDispPubVars* pub = QmDispPubVars::get();
    DspEntTable& e = pub->dev.ent;
    if (pub->dev.devCode == kDspDevScreen) {
        const _Dcolor bg{0, 0, 0};
        pub->dev.dev.devClearView(0, 1, 0, &bg.r, nullptr);
    }
    const Dline2Rec top{kRed, -70, 50, -10, 50};
    e.entLine2(0, &top);
    const Dline2Rec side{kRed, -70, 50, -70, 20};
    e.entLine2(0, &side);
    // Leaves the window on the right and comes back.
    const float pl[5][3] = {{-60, -50, 0}, {0, -20, 0}, {120, -20, 0}, {120, -40, 0}, {40, -45, 0}};
    // The two points after the count are the corners of the line's bounding box. The window ends
    // at x = 80, so the stretch out to 120 has to be clipped.
    Dpline3Rec line{kBlue, 1, 5, {-60, -50, 0}, {120, -20, 0}, pl, nullptr};
    e.entPline3(0, &line);
    // A square with a square hole. The screen fills single loops only: there it is the frame's
    // four sides.
    if (pub->dev.devCode == kDspDevScreen) {
        // Four strips, each 10 units thick, that together cover the same area as the square with
        // its hole.
        const float sides[4][8] = {{20, 10, 60, 10, 60, 20, 20, 20},
                                   {20, 40, 60, 40, 60, 50, 20, 50},
                                   {20, 20, 30, 20, 30, 40, 20, 40},
                                   {50, 20, 60, 20, 60, 40, 50, 40}};
        const i32 four = 4;
        for (const auto& side : sides) {
            const Dpoly2Rec q{kGreen, 1, &four, side};
            e.entPoly2(&q);
        }
    } else {
        // The outer loop's four corners come first, then the hole's; the counts below split the
        // sixteen numbers into two loops.
        const float sq[16] = {20, 10, 60, 10, 60, 50, 20, 50, 30, 20, 50, 20, 50, 40, 30, 40};
        const i32 counts[2] = {4, 4};
        const Dpoly2Rec poly{kGreen, 2, counts, sq};
        e.entPoly2(&poly);
    }
    for (float x : {-60.0f, -50.0f, -40.0f}) {
        DpointRec p{kRed, x, 0};
        e.entPoint(&p);
    }
    DfacetSetRec facets{};
    facets.at.front = {0, 0, 255};
    facets.at.diffuse = 100;
    facets.at.emission = 100;
    Dfacet f{};
    const float tri[3][3] = {{-30, -10, 0}, {-18, -10, 0}, {-24, 2, 0}};
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) f.v[k][j] = tri[k][j];
        // The last three numbers of a vertex are its normal, here straight towards the viewer.
        f.v[k][5] = 1;
    }
    facets.count = 1;
    // The box must match the triangle's corners, as it is given separately from the facet.
    facets.lo[0] = -30, facets.lo[1] = -10, facets.hi[0] = -18, facets.hi[1] = 2;
    facets.facets = &f;
    e.entFacetSet3(&facets);
    // The last two numbers of each node are vertex indexes: 0 to 2 for the first, then 0 to 1 and
    // 1 to 2. The middle vertex is 20 units below the line between the ends, so drawing the coarse
    // span alone would lose the V.
    const DhierNode nodes[3] = {{5, 1, 0, 2}, {0, 0xFFFFFFFFu, 0, 1}, {0, 0xFFFFFFFFu, 1, 2}};
    const float verts[12] = {-70, -30, 0, 0, -50, -50, 0, 0, -30, -30, 0, 0};
    const DhierPline3Rec hier{kRed, 1.0, 2, {-70, -50, 0}, {-30, -30, 0}, nodes, verts};
    e.entHierPline3(&hier);
    // The label is for the plots alone and is placed in page units from the top left, not in world
    // units. The comparison leaves its cells out because the screen has no text there.
    if (pub->dev.devCode != kDspDevScreen) {
        const float at[2] = {64, 112};
        pub->dev.dev.devText2(at, "Plot");
    }
    return 0;
}

// Fans of a convex loop, for the screen's polygon fill.
i32 fan(const _Dpt3d*, i32 n, i32** index, i32* count) {
    *count = 0;
    // An n-sided loop makes n - 2 triangles of three indexes each. With fewer than three points or
    // no memory, the count stays 0 and the index pointer is not set here.
    if (n < 3 || LuMemAlloc(sizeof(i32) * 3 * size_t(n - 2), reinterpret_cast<void**>(index))) return 0;
    // All triangles share corner 0: a square gives 0, 1, 2 and 0, 2, 3. This covers convex loops
    // only, which is why the scene avoids others on the screen.
    for (i32 i = 1; i + 1 < n; ++i) {
        (*index)[(*count)++] = 0;
        (*index)[(*count)++] = i;
        (*index)[(*count)++] = i + 1;
    }
    return 0;
}

// Cells of 4 millimetres; the label's corner of the page is left out.
constexpr int kCell = 4;
// Covers 60 to 96 mm across and 4 to 20 mm up from the bottom, around the label's position of 64
// across and 8 up.
bool inText(int cx, int cy) { return cx * kCell >= 60 && cx * kCell < 96 && cy * kCell >= 4 && cy * kCell < 20; }

// A single marked pixel marks its whole cell, which hides small differences in line width and
// rounding between the renderers. The 160 by 120 mask becomes 40 by 30 cells.
Mask cells(const Mask& m) {
    Mask c(m.w / kCell, m.h / kCell);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y) && !inText(x / kCell, y / kCell)) c.set(x / kCell, y / kCell);
    return c;
}

Mask flipped(const Mask& m) {
    Mask f(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y)) f.set(x, m.h - 1 - y);
    return f;
}

// Both cell masks, top row first: "#" both, "s" the screen only, "p" the plot only.
std::string picture(const Mask& a, const Mask& b) {
    std::string t;
    // Masks have y up, so the top row is the last one and is printed first.
    for (int y = a.h - 1; y >= 0; --y) {
        for (int x = 0; x < a.w; ++x) t += a.at(x, y) ? (b.at(x, y) ? '#' : 's') : (b.at(x, y) ? 'p' : '.');
        t += '\n';
    }
    return t;
}

// Compares in both directions, allowing one stray cell each way. The minimum counts keep two empty
// pictures from passing as equal, and the flipped comparison proves that the scene is lopsided
// enough to catch a page drawn upside down.
void expectSamePicture(const Mask& screen, const Mask& plot, const char* what) {
    const Mask a = cells(screen), b = cells(plot);
    SCOPED_TRACE(picture(a, b));
    EXPECT_GT(a.count(), 40) << "the screen shows the scene";
    EXPECT_GT(b.count(), 40) << what << " shows the scene";
    EXPECT_LE(strayCells(a, b), 1) << what << " misses what the screen shows";
    EXPECT_LE(strayCells(b, a), 1) << what << " shows what the screen does not";
    EXPECT_GT(strayCells(flipped(b), a), 10) << "an upside-down " << what << " would not pass";
}

// The ink of a picture of the page as millimetre cells with y up: pixel (x, y) at millimetre
// ((x - ox) / scale, (y - oy) / scale).
Mask pictureInk(const Picture& p, double scale, double ox, double oy) {
    Mask m(kW, kH);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const unsigned char* c = p.at(x, y);
            // Near-white pixels count as paper, so pale edge smoothing leaves no ink.
            if (c[0] >= 200 && c[1] >= 200 && c[2] >= 200) continue;
            // Takes the pixel's centre. At scale 2 without an offset, pixel (5, 3) lies at 2.75
            // and 1.75 mm and marks cell (2, 118), as picture rows run downwards and the mask's
            // run up.
            const double mx = (x + 0.5 - ox) / scale, my = (y + 0.5 - oy) / scale;
            // The test for negative values must come before the conversion, which rounds towards
            // zero and would pull ink just off the page into its first column.
            if (mx >= 0 && my >= 0 && mx < kW && my < kH) m.set(int(mx), kH - 1 - int(my));
        }
    return m;
}

// Sets up a live display whose world units, window pixels and page millimetres are equal, along
// with a plot record to match.
class PlotScene : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        makeCurrent(kW, kH);
        level_ = LgDisplayLevelConfig;
        LgDisplayLevelConfig = 15;
        HDC dc = gl_.dc();
        // The display starts on a GL context that is already current; the window size and view
        // extent follow, and give one world unit per pixel.
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diWinResize(0, 0, kW, kH);
        diSetVuExt(kH);
        diResetLites();
        // The screen needs this callback to split polygons into triangles for its fill.
        LgDspPtrs.dspTriangulatePolygon = fan;
        LgPlotArea[0] = 0, LgPlotArea[1] = kW, LgPlotArea[2] = 0, LgPlotArea[3] = kH;
        rec_ = plotRecord();
        // Clipping is on because the blue line leaves the page, and the unclipped part would not
        // match the screen.
        rec_.plotClip = 1;
        for (double& w : rec_.widthTable) w = 1.0;
    }
    void TearDown() override {
        // The display shuts down while the GL context still exists, and the context goes
        // afterwards.
        LuDispExit();
        LgDisplayLevelConfig = level_;
        GlTest::TearDown();
    }
    // Registers the scene as the application's draw function, draws a frame and reads the pixels
    // back, bottom row first. A channel above 40 counts as drawn, which leaves out the black
    // background.
    Mask screen() {
        diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(scene), 0, 0);
        EXPECT_EQ(diDrawWorld(), 0);
        Mask m(kW, kH);
        const std::vector<disptest::Rgba> px = pixels();
        // Setting PLOT_DUMP prints the frame as text, top row first, for looking into a failed
        // comparison.
        if (std::getenv("PLOT_DUMP"))
            for (int y = kH - 1; y >= 0; --y) {
                std::string row;
                for (int x = 0; x < kW; ++x) row += px[size_t(y) * kW + x].b > 40 ? 'b' : px[size_t(y) * kW + x].r > 40 ? 'r' : '.';
                std::printf("%3d %s\n", y, row.c_str());
            }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const disptest::Rgba& c = px[size_t(y) * kW + x];
                if (c.r > 40 || c.g > 40 || c.b > 40) m.set(x, y);
            }
        return m;
    }
    i32 level_ = 0;
    DplotParam rec_{};
};

TEST_F(PlotScene, TheSceneOnTheScreenAndOnBothPlotsAlike) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    ASSERT_NE(v, nullptr);
    // The comparison rests on this scale and centre; if they were off, each mask would differ for
    // a reason that has nothing to do with the plots.
    ASSERT_FLOAT_EQ(v->sx, 1.0f);
    ASSERT_FLOAT_EQ(v->cx, kW / 2.0f);
    const Mask onScreen = screen();

    const std::string eps = path("scene.eps");
    ASSERT_EQ(d_eps_open(eps.c_str(), &rec_), 0);
    // Opening a plot file does not replace this step: the entity calls follow the current device,
    // so it is switched after the open and before the scene.
    diSetDspDev(kDspDevEps);
    scene(0);
    ASSERT_EQ(d_eps_close(), 0);

    const std::string plt = path("scene.plt");
    ASSERT_EQ(d_hpgl_open(plt.c_str(), &rec_), 0);
    diSetDspDev(kDspDevHpgl);
    scene(0);
    ASSERT_EQ(d_hpgl_close(), 0);
    diSetDspDev(kDspDevScreen);

    expectGsClean(eps);
    // At 50.8 dots per inch a millimetre is exactly 2 pixels, which is the scale passed to
    // pictureInk.
    const RunResult r = gs(eps, "ppmraw", eps + ".ppm", "50.8");
    ASSERT_EQ(r.status, 0) << r.output;
    expectSamePicture(onScreen, pictureInk(readImage(eps + ".ppm"), 2, 0, 0), "the EPS page");
    EXPECT_NE(gsText(eps).find("Plot"), std::string::npos);

    expectHp2xxClean(plt);
    HpglReader hp;
    ASSERT_TRUE(hp.read(slurp(plt), kW, kH)) << hp.error();
    expectSamePicture(onScreen, hp.mask(), "the HP-GL/2 plot");
    ASSERT_EQ(hp.labels().size(), 1u);
    EXPECT_EQ(hp.labels()[0].text, "Plot");
    EXPECT_NEAR(hp.labels()[0].x, 64, 0.01);
    // The label was placed 112 mm from the top, and HP-GL/2 measures up from the bottom, which
    // makes 8.
    EXPECT_NEAR(hp.labels()[0].y, kH - 112, 0.01);
}

TEST_F(PlotScene, TheMetafileInLibreOfficeAndInTheConverterShowsWhatTheScreenShows) {
    const Mask onScreen = screen();
    // Referenced to the display.
    DplotParam rec = rec_;
    // With the printer name left empty, this makes the display the reference device, so no spooler
    // is needed.
    rec.savedPrinterOn = 1;
    LgPlotParam = rec;
    const std::string emf = path("scene.emf"), bmp = path("scene-emf.bmp");
    ASSERT_EQ(d_emf_open(emf.c_str(), &rec), 0);
    diSetDspDev(kDspDevEmf);
    scene(0);
    ASSERT_EQ(d_emf_close(), 0);
    diSetDspDev(kDspDevScreen);

    // Twice the page size in pixels gives 2 pixels per millimetre, as for the EPS picture.
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), bmp.c_str(), 2 * kW, 2 * kH), 0);
    const Picture converted = readImage(bmp);
    ASSERT_EQ(converted.w, 2 * kW);
    const Mask mine = pictureInk(converted, 2, 0, 0);
    expectSamePicture(onScreen, mine, "the converter's bitmap");

    const std::vector<std::string> pngs = libreOfficePngs({emf});
    ASSERT_EQ(pngs.size(), 1u);
    const Picture page = readImage(pngs[0]);
    ASSERT_GT(page.w, 0);
    // The page is read at 96 dots per inch, about 3.78 pixels per millimetre. It may be larger
    // than the scene, so half of the leftover width and height is taken as the offset of a centred
    // picture.
    const double s = 96 / 25.4;
    const Mask lo = pictureInk(page, s, (page.w - kW * s) / 2, (page.h - kH * s) / 2);
    expectSamePicture(onScreen, lo, "LibreOffice's page");
    // The converter's pixels and LibreOffice's, colour by colour.
    expectSameInks(pageMasks(page, kW, kH), fittedMasks(converted, kW, kH), "the converter against LibreOffice");
}

}  // namespace
