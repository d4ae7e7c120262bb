// The EMF plot file, referenced to the display: every record passes libUEMF's size and
// safety checks, the header's counts are exact, and the pens carry what the attributes ask.
#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <cstring>
#include <map>

#include <cmath>

#include "disp/plotdc.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

struct EmfWalk {
    bool ok = false;
    std::string why;
    std::vector<std::pair<uint32_t, std::string>> records;   // type and bytes
    uint32_t headerRecords = 0, headerBytes = 0, headerHandles = 0;
    int32_t bounds[4] = {0, 0, 0, 0};
    int count(uint32_t type) const {
        int n = 0;
        for (const auto& r : records) n += r.first == type;
        return n;
    }
    uint32_t word(const std::string& rec, size_t at) const {
        uint32_t v = 0;
        std::memcpy(&v, rec.data() + at, 4);
        return v;
    }
};

EmfWalk walk(const std::string& file) {
    EmfWalk w;
    const std::string s = slurp(file);
    const char* p = s.data();
    const char* end = p + s.size();
    uint32_t maxHandle = 0;
    while (p < end) {
        uint32_t size = 0, type = 0;
        if (!U_emf_record_sizeok(p, end, &size, &type, 1)) {
            w.why = "record size at " + std::to_string(p - s.data());
            return w;
        }
        if (!U_emf_record_safe(p)) {
            w.why = "record " + std::to_string(type) + " unsafe";
            return w;
        }
        w.records.emplace_back(type, std::string(p, size));
        if (type == U_EMR_EXTCREATEPEN || type == U_EMR_CREATEBRUSHINDIRECT || type == U_EMR_SELECTOBJECT) {
            uint32_t h;
            std::memcpy(&h, p + 8, 4);
            if (!(h & 0x80000000u)) maxHandle = std::max(maxHandle, h);
        }
        p += size;
    }
    if (w.records.empty() || w.records[0].first != U_EMR_HEADER || w.records.back().first != U_EMR_EOF) {
        w.why = "no header or no end";
        return w;
    }
    const std::string& h = w.records[0].second;
    std::memcpy(w.bounds, h.data() + 8, 16);
    w.headerBytes = w.word(h, 48);
    w.headerRecords = w.word(h, 52);
    w.headerHandles = w.word(h, 56) & 0xFFFF;
    if (w.headerBytes != s.size() || w.headerRecords != w.records.size() || w.headerHandles <= maxHandle) {
        w.why = "header counts";
        return w;
    }
    w.ok = true;
    return w;
}

const PlotFormat kEmf = {d_emf_open, d_emf_close, kDspDevEmf, ".emf", nullptr, nullptr};

class Emf : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // The display is the reference device: an empty saved printer.
        record().savedPrinterOn = 1;
        LgPlotParam = record();
    }
    std::string write(const std::string& name, const Change& change, const Draw& draw) {
        return PlotTest::write(kEmf, name, [&](DplotParam& p) {
            if (change) change(p);
            LgPlotParam = p;
        }, draw);
    }
    // Display units per millimetre, as the open measured them.
    static double units() {
        HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        const double x = double(GetDeviceCaps(dc, HORZRES)) / GetDeviceCaps(dc, HORZSIZE);
        const double y = double(GetDeviceCaps(dc, VERTRES)) / GetDeviceCaps(dc, VERTSIZE);
        DeleteDC(dc);
        return x < y ? x : y;
    }
};

const float P10[2] = {10, 10}, P20[2] = {20, 20}, P30[2] = {30, 10};

void scene(DspDevTable& t) {
    const DwireAt red = wire(255, 0, 0, 1, 2);
    t.devSetAttrib(&red);
    t.devLine2(P10, P20);
    const float pl[8] = {10, 10, 150, 10, 200, 10, 150, 20};
    t.devPolyline2(4, pl);
    const float sq[16] = {20, 10, 60, 10, 60, 50, 20, 50, 30, 20, 50, 20, 50, 40, 30, 40};
    const i32 counts[2] = {4, 4};
    t.devPolygon2(2, counts, 8, sq);
    const float tri[12] = {10, 60, 20, 60, 15, 70, 30, 60, 25, 70, 35, 70};
    for (i32 mode : {4, 5, 6}) t.devPrimitive2(mode, 6, tri);
    DfaceDspAt face{};
    face.front = {0, 0, 255};
    t.devSetFaceAttrib(&face);
    t.devText2(P30, "Plot");
    facetAndHierPline(t);
    const float pts[4] = {40, 40, 41, 41};
    t.devPoints2(2, pts);
}

TEST_F(Emf, ASceneWalksCleanWithExactHeaderCounts) {
    unitView();
    const std::string f = write("scene", [](DplotParam& p) {
        p.plotClip = 1;
        std::strcpy(p.lineStyles[1], "6.000,4.000,2.000");
    }, scene);
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_GT(w.count(U_EMR_STROKEPATH), 5);
    EXPECT_GE(w.count(U_EMR_STROKEANDFILLPATH), 4);
    EXPECT_EQ(w.count(U_EMR_EXTTEXTOUTA), 1);
    // The plot area clips everything: the bounds lie on the page.
    const double u = units();
    EXPECT_GE(w.bounds[0], 0);
    EXPECT_LE(w.bounds[2], int32_t(160 * u + 1));
    EXPECT_LE(w.bounds[3], int32_t(120 * u + 1));
    // The file ends with the null pen and the null brush selected and what they replaced
    // deleted.
    const size_t n = w.records.size();
    ASSERT_GE(n, 5u);
    EXPECT_EQ(w.records[n - 5].first, U_EMR_SELECTOBJECT);
    EXPECT_EQ(w.word(w.records[n - 5].second, 8), 0x80000000u | 8u);
    EXPECT_EQ(w.records[n - 4].first, U_EMR_DELETEOBJECT);
    EXPECT_EQ(w.records[n - 3].first, U_EMR_SELECTOBJECT);
    EXPECT_EQ(w.word(w.records[n - 3].second, 8), 0x80000000u | 5u);
    EXPECT_EQ(w.records[n - 2].first, U_EMR_DELETEOBJECT);
}

TEST_F(Emf, PensCarryDashesInMetafileUnitsAndRepeatsMakeNone) {
    const std::string f = write("pens", [](DplotParam& p) { std::strcpy(p.lineStyles[1], "6.000,4.000,2.000"); },
                                [](DspDevTable& t) {
                                    const DwireAt a = wire(255, 0, 0, 1, 2);
                                    t.devSetAttrib(&a);
                                    t.devSetAttrib(&a);
                                    const DwireAt solid = wire(255, 0, 0, 17, 9);
                                    t.devSetAttrib(&solid);
                                });
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    std::vector<std::string> pens;
    for (const auto& r : w.records)
        if (r.first == U_EMR_EXTCREATEPEN) pens.push_back(r.second);
    ASSERT_EQ(pens.size(), 3u) << "the open's pen, the dashed one, the solid one";
    const double u = units();
    const std::string& dashed = pens[1];
    EXPECT_EQ(w.word(dashed, 28), uint32_t(PS_GEOMETRIC | PS_USERSTYLE));
    EXPECT_EQ(w.word(dashed, 32), uint32_t(0.75 * u + 0.5)) << "width index 2";
    EXPECT_EQ(w.word(dashed, 40), 0x0000FFu) << "red";
    ASSERT_EQ(w.word(dashed, 48), 2u);
    EXPECT_EQ(w.word(dashed, 52), uint32_t(std::floor(4 * u + 0.5)));
    EXPECT_EQ(w.word(dashed, 56), uint32_t(std::floor(2 * u + 0.5)));
    const std::string& solid = pens[2];
    EXPECT_EQ(w.word(solid, 28), uint32_t(PS_GEOMETRIC | PS_SOLID)) << "style 17 is solid";
    EXPECT_EQ(w.word(solid, 32), uint32_t(0.5 * u + 0.5)) << "width 9 is width index 1";
}

TEST_F(Emf, EdgeCases) {
    const std::string f = write("edges", nullptr, [](DspDevTable& t) {
        EXPECT_EQ(t.devPrimitive2(4, 2, P10), 0);
        const i32 none[1] = {0};
        EXPECT_EQ(t.devPolygon2(1, none, 0, P10), 0);
    });
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_EQ(w.count(U_EMR_BEGINPATH), 0);
}

TEST_F(Emf, AStyleWithoutACommaEndsTheFileWhichStillWalks) {
    DplotParam p = record();
    std::strcpy(p.lineStyles[3], "dash");
    LgPlotParam = p;
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    const std::string f = path("dash.emf");
    ASSERT_EQ(d_emf_open(f.c_str(), &p), 0);
    diSetDspDev(kDspDevEmf);
    const DwireAt a = wire(0, 0, 0, 3, 1);
    EXPECT_EQ(dev().devSetAttrib(&a), 1);
    EXPECT_EQ(lineScale(), 5.0f);
    EXPECT_EQ(dev().devLine2(P10, P20), 1);
    EXPECT_EQ(d_emf_close(), 1);
    const EmfWalk w = walk(f);
    EXPECT_TRUE(w.ok) << w.why;
}

TEST_F(Emf, AFullDiskGivesOneWithTheScaleRestored) {
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    DplotParam p = record();
    FullDisk full;
    i32 r = d_emf_open(full.file(), &p);
    diSetDspDev(kDspDevEmf);
    for (int i = 0; i < 100000 && r == 0; ++i) r = dev().devLine2(P10, P20);
    if (r == 0) r = d_emf_close();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(lineScale(), 5.0f);
    EXPECT_EQ(dev().devLine2(P10, P20), 1);
}

TEST_F(Emf, ACompanionBitmapStaysUnlessABackgroundIsAsked) {
    const std::string f = path("bg.emf");
    std::FILE* b = std::fopen((f + ".bmp").c_str(), "wb");
    ASSERT_NE(b, nullptr);
    std::fclose(b);
    DplotParam p = record();
    ASSERT_EQ(d_emf_open(f.c_str(), &p), 0);
    EXPECT_EQ(d_emf_close(), 0);
    EXPECT_TRUE(LuFileExists((f + ".bmp").c_str()));
}

TEST_F(Emf, APrinterThatCannotBeHadFailsTheOpen) {
    DplotParam p = record();
    p.savedPrinterOn = 0;
    LgPlotParam = p;
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    EXPECT_EQ(d_emf_open(path("none.emf").c_str(), &p), 1);
    EXPECT_EQ(lineScale(), 5.0f);
}

}  // namespace
