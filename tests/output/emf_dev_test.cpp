// The EMF plot file, referenced to the display: every record passes libUEMF's size and
// safety checks, the header's counts are exact, and the pens carry what the attributes ask.
#include <cairo.h>
#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <cstring>
#include <map>

#include <cmath>
#include <ctime>

#include "disp/plotdc.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "bmp_files.h"
#include "disp/output.h"
#include "picture_tools.h"
#include "plot_tools.h"
#include "test_env.h"

namespace {
using namespace plottest;

// The result of one pass over a metafile. Until walk() has passed every check ok stays false, and
// why names the first check that failed. The header numbers and the bounds are filled only once
// the whole record chain has been read, so after an earlier failure they are still 0 while records
// holds what was read up to that point.
struct EmfWalk {
    bool ok = false;
    std::string why;
    // Each string holds the complete record, including the 8 bytes of type and size at its front,
    // so the offsets used with word() count from the start of the record.
    std::vector<std::pair<uint32_t, std::string>> records;   // type and bytes
    uint32_t headerRecords = 0, headerBytes = 0, headerHandles = 0;
    // Left, top, right and bottom, in the order in which the header stores them.
    int32_t bounds[4] = {0, 0, 0, 0};
    int count(uint32_t type) const {
        int n = 0;
        for (const auto& r : records) n += r.first == type;
        return n;
    }
    // Copies instead of casting, because the bytes of a record have no promised alignment for a
    // 32-bit read. There is no range check: the caller must make sure that at + 4 lies within the
    // record.
    uint32_t word(const std::string& rec, size_t at) const {
        uint32_t v = 0;
        std::memcpy(&v, rec.data() + at, 4);
        return v;
    }
};

// Steps from record to record by each one's own size and keeps a copy of it, then compares the
// header with what was found. An empty file skips the loop and fails as having no header. Tests
// ask for ok before they look at anything else, because a failed walk returns early with partial
// data.
EmfWalk walk(const std::string& file) {
    EmfWalk w;
    const std::string s = slurp(file);
    const char* p = s.data();
    const char* end = p + s.size();
    uint32_t maxHandle = 0;
    while (p < end) {
        uint32_t size = 0, type = 0;
        // The size must be proved to fit before the end of the file first: the safety check, the
        // copy and the step to the next record all rely on it.
        if (!U_emf_record_sizeok(p, end, &size, &type, 1)) {
            w.why = "record size at " + std::to_string(p - s.data());
            return w;
        }
        if (!U_emf_record_safe(p)) {
            w.why = "record " + std::to_string(type) + " unsafe";
            return w;
        }
        w.records.emplace_back(type, std::string(p, size));
        // In these five kinds of record the object number is the first word after type and size,
        // at offset 8.
        if (type == U_EMR_EXTCREATEPEN || type == U_EMR_CREATEBRUSHINDIRECT || type == U_EMR_SELECTOBJECT ||
            type == U_EMR_CREATEPALETTE || type == U_EMR_SELECTPALETTE) {
            uint32_t h;
            std::memcpy(&h, p + 8, 4);
            // Numbers with the top bit set are stock objects, which take no slot in the handle
            // table. Counting one would make the maximum enormous and fail every file that selects
            // a stock pen.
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
    // The handle count is a 16-bit field and shares its word with a reserved one, hence the mask.
    w.headerHandles = w.word(h, 56) & 0xFFFF;
    // Bytes and records must match exactly. The handle count must be above the highest number
    // used, because slot 0 belongs to the metafile itself: a file whose highest object is 3 needs
    // a count of at least 4.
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
    // Runs the base class's write with the EMF format. The parameters are copied to LgPlotParam
    // after the change has been applied, so that the global and the record given to the open
    // agree. A null change is allowed and leaves the record as it was.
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
        // The smaller scale of the two axes serves for both. A display with 1000 pixels over 250
        // mm and 750 over 200 mm has 4 and 3.75 units per mm, and the result is 3.75.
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
    // Two loops of four corners in one array: the square from 20 to 60 by 10 to 50 and, within it,
    // the one from 30 to 50 by 20 to 40. counts tells where one loop ends and the next begins.
    const float sq[16] = {20, 10, 60, 10, 60, 50, 20, 50, 30, 20, 50, 20, 50, 40, 30, 40};
    const i32 counts[2] = {4, 4};
    t.devPolygon2(2, counts, 8, sq);
    const float tri[12] = {10, 60, 20, 60, 15, 70, 30, 60, 25, 70, 35, 70};
    // The same six points are read as separate triangles (4), as a strip (5) and as a fan (6),
    // which makes 2, 4 and 4 triangles.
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
        // Style slot 1 is the one that the scene's red attribute selects, so its lines are drawn
        // dashed.
        std::strcpy(p.lineStyles[1], "6.000,4.000,2.000");
    }, scene);
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_GT(w.count(U_EMR_STROKEPATH), 5);
    EXPECT_GE(w.count(U_EMR_STROKEANDFILLPATH), 4);
    EXPECT_EQ(w.count(U_EMR_EXTTEXTOUTA), 1);
    // Readers place the characters by their advances: none may be 0.
    for (const auto& r : w.records)
        if (r.first == U_EMR_EXTTEXTOUTA) {
            // In this record the character count is at 44, and at 72 stands the offset of the
            // advance array, counted from the start of the record.
            const uint32_t n = w.word(r.second, 44), dx = w.word(r.second, 72);
            ASSERT_EQ(n, 4u);
            for (uint32_t k = 0; k < n; ++k) EXPECT_GT(int32_t(w.word(r.second, dx + 4 * k)), 0) << k;
        }
    // The plot area clips everything: the bounds lie on the page.
    const double u = units();
    EXPECT_GE(w.bounds[0], 0);
    // The page is 160 x 120 mm and one unit is allowed for rounding: at 4 units per mm the right
    // bound may reach 641 and the lower one 481.
    EXPECT_LE(w.bounds[2], int32_t(160 * u + 1));
    EXPECT_LE(w.bounds[3], int32_t(120 * u + 1));
    // The file ends with the null pen and the null brush selected and what they replaced
    // deleted.
    const size_t n = w.records.size();
    // Keeps the unsigned n - 5 below from wrapping round on a short file.
    ASSERT_GE(n, 5u);
    EXPECT_EQ(w.records[n - 5].first, U_EMR_SELECTOBJECT);
    // The top bit marks a stock object, 8 being the null pen and, further down, 5 the null brush.
    // Each has to be selected before the delete that follows it, because an object still selected
    // in a device context cannot be deleted. The last record, the end mark, has already been
    // checked by walk().
    EXPECT_EQ(w.word(w.records[n - 5].second, 8), 0x80000000u | 8u);
    EXPECT_EQ(w.records[n - 4].first, U_EMR_DELETEOBJECT);
    EXPECT_EQ(w.records[n - 3].first, U_EMR_SELECTOBJECT);
    EXPECT_EQ(w.word(w.records[n - 3].second, 8), 0x80000000u | 5u);
    EXPECT_EQ(w.records[n - 2].first, U_EMR_DELETEOBJECT);
}

// The character advances of the first text record.
std::vector<int32_t> advancesOf(const EmfWalk& w) {
    for (const auto& r : w.records)
        if (r.first == U_EMR_EXTTEXTOUTA) {
            const uint32_t n = w.word(r.second, 44), dx = w.word(r.second, 72);
            std::vector<int32_t> out;
            for (uint32_t k = 0; k < n; ++k) out.push_back(int32_t(w.word(r.second, dx + 4 * k)));
            return out;
        }
    // Without a text record the list is empty, so a comparison with expected advances fails
    // instead of reading a wrong record.
    return {};
}

// The advances as the growth of the text up to the end of each character, measured in the
// player's font one prefix at a time and rounded, on each character's first byte.
std::vector<int32_t> prefixGrowth(const std::string& measured) {
    // One pixel is enough, since the surface is only there to measure text and nothing is drawn on
    // it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    std::vector<int32_t> out(measured.size(), 0);
    long before = 0;
    for (size_t at = 0; at < measured.size();) {
        const unsigned char c = static_cast<unsigned char>(measured[at]);
        // The length of the character follows from its first byte: 0xC3 is below 0xE0 and gives 2.
        // The input must therefore be valid UTF-8, and a text that is not has to be passed in the
        // form in which it is expected to be measured.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        cairo_text_extents_t e;
        cairo_text_extents(cr, measured.substr(0, at + len).c_str(), &e);
        // Rounding the running width and taking differences keeps the error from adding up.
        // Prefixes of 7.4, 14.8 and 22.2 round to 7, 15 and 22 and give the advances 7, 8 and 7,
        // whereas rounding each step alone would give 21 in all. Later bytes of a character keep
        // the 0 set above.
        out[at] = int32_t(std::lround(e.x_advance) - before);
        before = std::lround(e.x_advance);
        at += len;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

TEST_F(Emf, TextAdvancesAreTheGrowthOfTheTextAtEachCharacter) {
    const struct {
        const char* name;
        std::string text, measured;
    } cases[] = {
        {"a word", "Plot", "Plot"},
        {"narrow and wide", "iiWW mm l.1 Wave", "iiWW mm l.1 Wave"},
        {"UTF-8: a character's later bytes advance 0", "Ma\xC3\x9F \xC3\xBC", "Ma\xC3\x9F \xC3\xBC"},
        {"no UTF-8: each byte as '?'", "\xE9t\xE9", "?t?"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        // A file name of its own for each case, so that no case can read the file of another.
        const std::string f = write("advances" + std::to_string(i), nullptr, [&](DspDevTable& t) {
            t.devText2(P30, c.text.c_str());
        });
        const EmfWalk w = walk(f);
        ASSERT_TRUE(w.ok) << c.name << ": " << w.why;
        EXPECT_EQ(advancesOf(w), prefixGrowth(c.measured)) << c.name;
    }
}

// Processor time of the calling thread in seconds: a budget for work that a busy machine
// cannot stretch.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

TEST_F(Emf, ALongTextIsRecordedAndPlays) {
    std::string text;
    while (text.size() < 16000) text += "Plot text W.";
    // The loop adds 12 characters at a time and stops at 16,008, so the text is cut back to the
    // exact length.
    text.resize(16000);
    // The text is measured once, not once a character: its record takes a few milliseconds
    // (measuring every prefix takes seconds).
    const double start = threadSeconds();
    // The time taken covers the whole write, with the open and the close, not just the text call.
    const std::string f = write("longtext", nullptr, [&](DspDevTable& t) { t.devText2(P30, text.c_str()); });
    EXPECT_LT(threadSeconds() - start, 0.75) << "16,000 characters are recorded in well under a second";
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    const std::vector<int32_t> adv = advancesOf(w);
    ASSERT_EQ(adv.size(), text.size());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    long sum = 0;
    for (int32_t a : adv) sum += a;
    // The differences of rounded prefix widths cancel out to the rounded width of the full text,
    // so one measurement checks all 16,000 steps.
    EXPECT_EQ(sum, std::lround(e.x_advance)) << "the steps add up to the whole text";
    // Only the first 12 are compared one by one, because prefixGrowth() measures every prefix from
    // the start and its cost grows with the square of the length.
    EXPECT_EQ(std::vector<int32_t>(adv.begin(), adv.begin() + 12), prefixGrowth(text.substr(0, 12)));
    EXPECT_EQ(d_emf_to_bmp(f.c_str(), path("longtext.bmp").c_str(), 320, 240), 0);
}

TEST_F(Emf, PensCarryDashesInMetafileUnitsAndRepeatsMakeNone) {
    const std::string f = write("pens", [](DplotParam& p) { std::strcpy(p.lineStyles[1], "6.000,4.000,2.000"); },
                                [](DspDevTable& t) {
                                    const DwireAt a = wire(255, 0, 0, 1, 2);
                                    t.devSetAttrib(&a);
                                    // The same attribute set a second time must not create another
                                    // pen; the count of three below depends on it.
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
    // Offsets within the pen record: style at 28, width at 32, colour at 40, number of dash
    // entries at 48 and the entries themselves from 52 on.
    EXPECT_EQ(w.word(dashed, 28), uint32_t(PS_GEOMETRIC | PS_USERSTYLE));
    // The cast cuts off after 0.5 has been added, so the width is rounded to the nearest unit:
    // 0.75 mm at 4 units per mm gives 3.5 and is stored as 3.
    EXPECT_EQ(w.word(dashed, 32), uint32_t(0.75 * u + 0.5)) << "width index 2";
    // A metafile colour has red in its lowest byte, so pure red reads 0x0000FF and not 0xFF0000.
    EXPECT_EQ(w.word(dashed, 40), 0x0000FFu) << "red";
    // The style text has three numbers but the pen has two entries: the leading 6.000 is not among
    // them, and 4 and 2 mm become 16 and 8 units at 4 units per mm.
    ASSERT_EQ(w.word(dashed, 48), 2u);
    EXPECT_EQ(w.word(dashed, 52), uint32_t(std::floor(4 * u + 0.5)));
    EXPECT_EQ(w.word(dashed, 56), uint32_t(std::floor(2 * u + 0.5)));
    const std::string& solid = pens[2];
    EXPECT_EQ(w.word(solid, 28), uint32_t(PS_GEOMETRIC | PS_SOLID)) << "style 17 is solid";
    EXPECT_EQ(w.word(solid, 32), uint32_t(0.5 * u + 0.5)) << "width 9 is width index 1";
}

TEST_F(Emf, EdgeCases) {
    const std::string f = write("edges", nullptr, [](DspDevTable& t) {
        // Two points make no triangle and a loop of no points makes no polygon. Both calls count
        // as success and must leave nothing behind, not even the start of a path.
        EXPECT_EQ(t.devPrimitive2(4, 2, P10), 0);
        const i32 none[1] = {0};
        EXPECT_EQ(t.devPolygon2(1, none, 0, P10), 0);
    });
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_EQ(w.count(U_EMR_BEGINPATH), 0);
}

// A device point goes to the nearest metafile unit: 0.7 of a unit up, 0.3 down.
TEST_F(Emf, PointsGoToTheNearestMetafileUnit) {
    const double u = units();
    // The points are given in millimetres, so dividing by the scale places them at 400.7 and 300.3
    // units. Cutting off would give 400 for the first and rounding up 301 for the second, so
    // either mistake shows.
    const float up = float((400 + 0.7) / u), down = float((300 + 0.3) / u);
    const std::string f = write("round", nullptr, [&](DspDevTable& t) {
        const float a[2] = {up, down}, b[2] = {down, up};
        t.devLine2(a, b);
    });
    const EmfWalk w = walk(f);
    ASSERT_TRUE(w.ok) << w.why;
    std::vector<int32_t> points;
    for (const auto& r : w.records)
        if (r.first == U_EMR_MOVETOEX || r.first == U_EMR_LINETO)
            for (size_t at : {8u, 12u}) points.push_back(int32_t(w.word(r.second, at)));
    // The start is (up, down) and the end (down, up), so exchanged axes would show as well. The
    // list being exact, the file may hold no other move or line.
    EXPECT_EQ(points, (std::vector<int32_t>{401, 300, 300, 401}));
}

TEST_F(Emf, AStyleWithoutACommaEndsTheFileWhichStillWalks) {
    DplotParam p = record();
    std::strcpy(p.lineStyles[3], "dash");
    LgPlotParam = p;
    // A scale set beforehand, so that the tests can see whether a plot that fails puts back the
    // value it found.
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    const std::string f = path("dash.emf");
    // Opened and closed by hand, because here the calls in between are expected to fail.
    ASSERT_EQ(d_emf_open(f.c_str(), &p), 0);
    diSetDspDev(kDspDevEmf);
    const DwireAt a = wire(0, 0, 0, 3, 1);
    // The attribute selects style 3, whose text has no comma. The failure ends the plot at once:
    // the scale is back before the close, and both the next drawing call and the close return 1.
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
    // Output may be held back before it reaches the disk, so the error can come many lines after
    // its cause. The limit ends the loop if no error ever comes, and then the close has to report
    // it.
    for (int i = 0; i < 100000 && r == 0; ++i) r = dev().devLine2(P10, P20);
    if (r == 0) r = d_emf_close();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(lineScale(), 5.0f);
    // After the failure drawing still returns 1 instead of writing to a plot that has ended.
    EXPECT_EQ(dev().devLine2(P10, P20), 1);
}

// A plot small enough to be held until the close: the close meets the full disk and says so.
TEST_F(Emf, ASmallPlotOnAFullDiskFailsAtTheClose) {
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    DplotParam p = record();
    FullDisk full;
    ASSERT_EQ(d_emf_open(full.file(), &p), 0);
    diSetDspDev(kDspDevEmf);
    // The line itself is accepted, since nothing has been sent to the disk yet.
    EXPECT_EQ(dev().devLine2(P10, P20), 0);
    EXPECT_EQ(d_emf_close(), 1);
    EXPECT_EQ(lineScale(), 5.0f);
}

TEST_F(Emf, ACompanionBitmapStaysUnlessABackgroundIsAsked) {
    const std::string f = path("bg.emf");
    // An empty file is no bitmap: if the open tried to load it without being asked, it would fail,
    // and if it cleaned it up, the last check would see that.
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
    // Takes back what SetUp set, so the open can no longer use the display as its reference and
    // has to get a printer.
    p.savedPrinterOn = 0;
    LgPlotParam = p;
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    EXPECT_EQ(d_emf_open(path("none.emf").c_str(), &p), 1);
    EXPECT_EQ(lineScale(), 5.0f);
}

TEST_F(Emf, PaperTheMetafileCannotHoldIsRefusedWithOneLogLine) {
    ASSERT_EQ(LuEmfInit(0, 0), 0);   // the error texts
    // NaN compares false with everything, so a test for "too small or too large" lets it through.
    // That is why it is tried beside the infinities and the plain numbers out of range.
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"NaN wide", [&](DplotParam& p) { p.paperWidthMm = nan; }},
        {"NaN high", [&](DplotParam& p) { p.paperHeightMm = nan; }},
        {"infinitely wide", [&](DplotParam& p) { p.paperWidthMm = inf; }},
        {"minus infinitely high", [&](DplotParam& p) { p.paperHeightMm = -inf; }},
        {"-1 wide", [](DplotParam& p) { p.paperWidthMm = -1; }},
        {"0 high", [](DplotParam& p) { p.paperHeightMm = 0; }},
        {"1e12 wide", [](DplotParam& p) { p.paperWidthMm = 1e12; }},
        {"a custom paper of NaN", [&](DplotParam& p) {
             p.useCustomPaper = 1;
             p.customWidthMm = nan;
             p.customHeightMm = 100;
         }},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        DplotParam p = record();
        c.change(p);
        LgPlotParam = p;
        QmDispPubVars::get()->plot.lineScale = 5.0f;
        const std::string f = path("paper" + std::to_string(i) + ".emf");
        // Made anew just before each open, so that the one entry expected belongs to this case.
        disptest::ErrorLog log;
        EXPECT_EQ(d_emf_open(f.c_str(), &p), 1) << c.name;
        EXPECT_EQ(lineScale(), 5.0f) << c.name;
        EXPECT_FALSE(LuFileExists(f.c_str())) << c.name << ": no file begun";
        EXPECT_EQ(log.entries().size(), 1u) << c.name;
        EXPECT_EQ(log.count(1, "Emf"), 1) << c.name;
        EXPECT_EQ(d_emf_close(), 1) << c.name << ": nothing is open";
    }
    // A custom paper in range stands even when the standard one is out of it, and the largest
    // paper taken opens.
    for (const Change& sound : std::vector<Change>{
             [&](DplotParam& p) {
                 // The unusable standard width stays in the record to show that only the custom
                 // size counts once useCustomPaper is set.
                 p.paperWidthMm = nan;
                 p.useCustomPaper = 1;
                 p.customWidthMm = 200;
                 p.customHeightMm = 100;
             },
             [](DplotParam& p) { p.paperWidthMm = 1e6; }}) {
        const std::string f = write("paper-ok", sound, nullptr);
        EXPECT_TRUE(walk(f).ok);
    }
}

// The scenes of the table: each kind of drawing alone, on a page of 160 x 120 mm.
const DwireAt kRed = wire(255, 0, 0, 0, 2), kBlue = wire(0, 0, 255, 0, 2);

void lines(DspDevTable& t) {
    t.devSetAttrib(&kRed);
    const float a[2] = {10, 10}, b[2] = {150, 110}, c[2] = {10, 110}, d[2] = {150, 10};
    t.devLine2(a, b);
    t.devLine2(c, d);
}
void clippedPolylines(DspDevTable& t) {
    t.devSetAttrib(&kBlue);
    // The corners at x 220 and -50 lie off the page. The line leaves on the right at (160, 48),
    // returns at (160, 80), leaves on the left at (0, 100) and returns at (0, 75).
    const float pl[10] = {20, 20, 220, 60, 100, 100, -50, 100, 30, 60};
    t.devPolyline2(5, pl);
}
void holedPolygon(DspDevTable& t) {
    DfaceDspAt face{};
    face.front = {0, 200, 0};
    t.devSetFaceAttrib(&face);
    // Both loops turn the same way, so only an even-odd fill leaves the inner square open; a
    // winding fill would cover it.
    const float sq[16] = {20, 10, 100, 10, 100, 90, 20, 90, 40, 30, 80, 30, 80, 70, 40, 70};
    const i32 counts[2] = {4, 4};
    t.devPolygon2(2, counts, 8, sq);
}
void primitives(DspDevTable& t) {
    t.devSetAttrib(&kRed);
    // The three shapes lie apart from each other, so none hides an error in another: two separate
    // triangles, then a strip and a fan of five points with three triangles each.
    const float tri[12] = {10, 20, 40, 20, 25, 50, 60, 20, 50, 50, 70, 50};
    t.devPrimitive2(4, 6, tri);
    const float strip[10] = {90, 20, 90, 50, 110, 20, 110, 50, 130, 30};
    t.devPrimitive2(5, 5, strip);
    const float fan[10] = {40, 100, 20, 80, 40, 70, 60, 80, 60, 100};
    t.devPrimitive2(6, 5, fan);
}
void text(DspDevTable& t) {
    t.devSetAttrib(&kBlue);
    const float at[2] = {30, 60};
    t.devText2(at, "Plot");
}
void facets(DspDevTable& t) {
    t.devSetAttrib(&kBlue);
    Dfacet f{};
    const float v[3][3] = {{-60, -40, 0}, {50, -40, 0}, {0, 300, 0}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) f.v[k][j] = v[k][j];
    t.devFacetSet3(1, &f);
}
void treePolylines(DspDevTable& t) {
    t.devSetAttrib(&kRed);
    const DhierNode nodes[3] = {{5, 1, 0, 2}, {0, 0xFFFFFFFFu, 0, 1}, {0, 0xFFFFFFFFu, 1, 2}};
    const float verts[12] = {-70, -50, 0, 0, 0, 40, 0, 0, 60, -50, 0, 0};
    t.devHierPline3(1.0, 2, nullptr, nullptr, nodes, verts);
}
void overBackground(DspDevTable& t) {
    t.devSetAttrib(&kRed);
    // A pixel of the background covers 2 mm, so the green block reaches up to 48 mm and the blue
    // one down to 80 mm. The line at 60 mm runs between them on white.
    const float a[2] = {10, 60}, b[2] = {150, 60};
    t.devLine2(a, b);
}

// The backgrounds, 80 x 60 pixels over the page: a green block bottom left on white in 8
// bits, a blue block top right in 24.
bool background(const std::string& file, int bits) {
    // With 8 bits the function returns an index into the two palette colours; with 24 bits the
    // palette is empty and it returns the colour itself as 0xRRGGBB.
    if (bits == 8)
        return writeBmp(file, 80, 60, {{255, 255, 255}, {0, 200, 0}}, [](int x, int y) { return x < 30 && y > 35 ? 1 : 0; });
    return writeBmp(file, 80, 60, {}, [](int x, int y) { return x > 50 && y < 20 ? 0x0000FFu : 0xFFFFFFu; });
}

TEST_F(Emf, SceneTableWalksCleanAndLibreOfficeDrawsWhatThePlayerDraws) {
    unitView();
    const struct {
        const char* name;
        Draw draw;
        int background;   // bits of the background bitmap, 0 for none
        bool picture;     // compared with LibreOffice's (text is drawn in other fonts)
    } scenes[] = {
        {"lines", lines, 0, true},
        {"clipped polylines", clippedPolylines, 0, true},
        {"holed polygon", holedPolygon, 0, true},
        {"primitives 4, 5 and 6", primitives, 0, true},
        {"text", text, 0, false},
        {"facets", facets, 0, true},
        {"tree polylines", treePolylines, 0, true},
        {"8-bit background", overBackground, 8, true},
        {"24-bit background", overBackground, 24, true},
    };
    const double u = units();
    std::vector<std::string> emfs, bmps, names;
    for (size_t i = 0; i < sizeof scenes / sizeof scenes[0]; ++i) {
        const auto& c = scenes[i];
        SCOPED_TRACE(c.name);
        const std::string base = "scene" + std::to_string(i);
        if (c.background) {
            // The open looks for the bitmap under the full name of the plot with .bmp added, so it
            // must be there before write() is called.
            ASSERT_TRUE(background(path(base + ".emf.bmp"), c.background));
        }
        const std::string f = write(base, [&](DplotParam& p) {
            p.plotClip = 1;
            p.plotBackground = c.background != 0;
        }, c.draw);
        EXPECT_FALSE(LuFileExists((f + ".bmp").c_str())) << "the companion bitmap is gone";
        const EmfWalk w = walk(f);
        ASSERT_TRUE(w.ok) << w.why;
        EXPECT_EQ(w.count(U_EMR_STRETCHDIBITS), c.background ? 1 : 0);
        EXPECT_EQ(w.count(U_EMR_CREATEPALETTE), c.background ? 1 : 0);
        // Clipped to the page.
        EXPECT_GE(w.bounds[0], 0);
        EXPECT_GE(w.bounds[1], 0);
        EXPECT_LE(w.bounds[2], int32_t(160 * u + 1));
        EXPECT_LE(w.bounds[3], int32_t(120 * u + 1));
        if (c.background) {
            EXPECT_EQ(w.bounds[0], 0);
            EXPECT_GE(w.bounds[2], int32_t(160 * u) - 2) << "the bitmap covers the page";
        }
        if (!c.picture) continue;
        const std::string bmp = path(base + "-player.bmp");
        ASSERT_EQ(d_emf_to_bmp(f.c_str(), bmp.c_str(), 320, 240), 0);
        emfs.push_back(f);
        bmps.push_back(bmp);
        names.push_back(c.name);
    }
    // All files are converted in one call after the loop. The lists leave out the text scene, so
    // from here on an index refers to emfs, bmps and names and no longer to scenes.
    const std::vector<std::string> pngs = libreOfficePngs(emfs);
    ASSERT_EQ(pngs.size(), emfs.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        const Picture lo = readImage(pngs[i]), mine = readImage(bmps[i]);
        ASSERT_GT(lo.w, 0) << names[i];
        ASSERT_EQ(mine.w, 320) << names[i];
        // Only the places of the inks are compared, on the 160 x 120 mm page, because the two
        // pictures differ in size and in how they were drawn.
        expectSameInks(pageMasks(lo, 160, 120), fittedMasks(mine, 160, 120), names[i]);
    }
}

TEST_F(Emf, ABackgroundOfATurnedPlotHasItsSidesExchanged) {
    const double u = units();
    for (i32 rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        const std::string f = path("turned.emf");
        // Written again for every rotation, since a plot with a background removes its companion
        // bitmap.
        ASSERT_TRUE(background(f + ".bmp", 24));
        const std::string out = write("turned", [&](DplotParam& p) {
            p.plotBackground = 1;
            p.plotRotation = rotation;
        }, nullptr);
        const EmfWalk w = walk(out);
        ASSERT_TRUE(w.ok) << w.why;
        for (const auto& r : w.records) {
            if (r.first != U_EMR_STRETCHDIBITS) continue;
            const int32_t cx = int32_t(w.word(r.second, 72)), cy = int32_t(w.word(r.second, 76));
            // Page sides in units, rounded to the nearest. At 4 units per mm they are 640 and 480,
            // so a plot turned by 90 or 270 degrees must have a bitmap 480 wide and 640 high,
            // while its source stays 80 x 60.
            const int32_t W = int32_t(std::trunc(160 * u + 0.5)), H = int32_t(std::trunc(120 * u + 0.5));
            const bool turned = rotation == 90 || rotation == 270;
            EXPECT_EQ(cx, turned ? H : W);
            EXPECT_EQ(cy, turned ? W : H);
            EXPECT_EQ(w.word(r.second, 40), 80u) << "the whole bitmap";
            EXPECT_EQ(w.word(r.second, 44), 60u);
        }
        // Without this a file with no bitmap record would pass, as the loop above would check
        // nothing.
        EXPECT_EQ(w.count(U_EMR_STRETCHDIBITS), 1);
    }
}

TEST_F(Emf, ABackgroundThatCannotBeLoadedFailsTheOpen) {
    const std::string f = path("nobg.emf");
    std::FILE* b = std::fopen((f + ".bmp").c_str(), "wb");
    ASSERT_NE(b, nullptr);
    std::fputs("not a bitmap", b);
    std::fclose(b);
    DplotParam p = record();
    p.plotBackground = 1;
    QmDispPubVars::get()->plot.lineScale = 5.0f;
    EXPECT_EQ(d_emf_open(f.c_str(), &p), 1);
    EXPECT_EQ(lineScale(), 5.0f);
    // The companion is removed even when it could not be loaded.
    EXPECT_FALSE(LuFileExists((f + ".bmp").c_str()));
    EXPECT_TRUE(walk(f).ok) << "the file is closed whole";
}

TEST_F(Emf, ABitmapBecomesAMetafileThatPlaysItBack) {
    const std::string bmp = path("tobe.bmp"), emf = path("tobe.emf"), back = path("back.bmp");
    ASSERT_TRUE(writeBmp(bmp, 40, 30, {}, [](int x, int y) { return x < 20 ? 0xFF0000u : y < 10 ? 0x0000FFu : 0xFFFFFFu; }));
    // Returns 1 on success and 0 on failure, the opposite of d_emf_to_bmp().
    ASSERT_EQ(d_bmp_to_emf(bmp.c_str(), emf.c_str()), 1);
    const EmfWalk w = walk(emf);
    ASSERT_TRUE(w.ok) << w.why;
    EXPECT_EQ(w.count(U_EMR_BITBLT), 1);
    const std::string& h = w.records[0].second;
    const uint32_t chars = w.word(h, 60), off = w.word(h, 64);
    ASSERT_GE(chars, 18u);
    std::string desc;
    // The description is stored in 16-bit characters, low byte first, so every second byte spells
    // plain ASCII text.
    for (uint32_t k = 0; k < 18; ++k) desc += h[off + 2 * k];
    EXPECT_EQ(desc, "Created by Tolvane");
    EXPECT_EQ(w.bounds[0], 0);
    // The bounds include their last pixel: 40 x 30 pixels end at 39 and 29.
    EXPECT_EQ(w.bounds[2], 39);
    EXPECT_EQ(w.bounds[3], 29);
    // Played back at its own size: the same pixels.
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), back.c_str(), 40, 30), 0);
    const Picture p = readImage(back);
    ASSERT_EQ(p.w, 40);
    ASSERT_EQ(p.h, 30);
    const auto px = [&](int x, int y) { return std::vector<int>(p.at(x, y), p.at(x, y) + 3); };
    // The three samples differ in both directions: a picture mirrored sideways would fail at the
    // first, and one turned upside down would have white at (30, 5) and blue at (30, 25).
    EXPECT_EQ(px(5, 5), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(px(30, 5), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(px(30, 25), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(d_bmp_to_emf(path("missing.bmp").c_str(), emf.c_str()), 0);
    EXPECT_EQ(d_bmp_to_emf(bmp.c_str(), "/nonexistent/dir/x.emf"), 0);
}

}  // namespace
