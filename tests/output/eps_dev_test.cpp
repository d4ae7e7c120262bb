// The EPS plot file as a host writes it: the bytes of open, slots and close (the same under
// a German locale), hostile input read back by ghostscript, and failed writes.
#include <cmath>

#include "disp/sheets.h"
#include "draw/null_entries.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

// What the slots wrote: between the prologue and the trailer.
std::string epsBody(const std::string& text) {
    // The slots' output lies between the first setfont line, which closes the prologue, and the
    // last restore/showpage pair. Searching backwards for the trailer keeps an earlier match from
    // cutting the body short. The line break at the front of tail belongs to the trailer, so a
    // plot without slot output gives an empty string, while a file that lacks either mark gives
    // "<no body>".
    const std::string head = "setfont\n", tail = "\nrestore\nshowpage\n";
    const size_t a = text.find(head), b = text.rfind(tail);
    if (a == std::string::npos || b == std::string::npos || b < a) return "<no body>";
    return text.substr(a + head.size(), b - a - head.size());
}

// Everything the shared plot helpers need to know about this format: how to open and close it,
// which device code selects its slots, the file suffix, how to cut out the body and which reader
// must accept the result.
const PlotFormat kEps = {d_eps_open, d_eps_close, kDspDevEps, ".eps", epsBody, expectGsClean};

class Eps : public PlotTest {
protected:
    std::string write(const std::string& name, const Change& change, const Draw& draw) {
        return PlotTest::write(kEps, name, change, draw);
    }
};

// Device millimetres with y down. On the 160 x 120 page of these tests the file holds 120 - y, so
// P10 comes out as 10 110 and P20 as 20 100.
const float P10[2] = {10, 10}, P20[2] = {20, 20}, P30[2] = {30, 10};

// Each case has a name, an optional change to the plot record, an optional drawing and the exact
// body expected. A null change keeps the record as it is, and a null drawing writes no slot
// output.
const BodyCase kBodies[] = {
    {"first attribute call writes style, width and colour; a repeat nothing", nullptr,
     [](DspDevTable& t) {
         // Style 2 gives LT2, width 1 gives 0.5 and red is colour 2, hence C2. The second
         // identical call must add nothing, because the device remembers the attributes it wrote
         // last.
         const DwireAt red = wire(255, 0, 0, 2, 1);
         t.devSetAttrib(&red);
         t.devSetAttrib(&red);
     },
     " LT2 0.500000 LW C2"},
    {"a line in page coordinates, y up", nullptr, [](DspDevTable& t) { t.devLine2(P10, P20); },
     " 10.000000 110.000000 M 20.000000 100.000000 D S"},
    {"a one-point polyline", nullptr, [](DspDevTable& t) { t.devPolyline2(1, P10); }, " S"},
    {"a polyline walks its segments", nullptr,
     [](DspDevTable& t) {
         const float pts[6] = {10, 10, 20, 20, 30, 10};
         t.devPolyline2(3, pts);
     },
     " 10.000000 110.000000 M 20.000000 100.000000 D 30.000000 110.000000 D S"},
    {"a polyline wholly outside the plot area",
     [](DplotParam& p) { p.plotClip = 1; },
     [](DspDevTable& t) {
         // All x values lie past the page edge at 160, so no segment is left. The closing S is
         // still written, as it is for the one-point polyline.
         const float pts[6] = {200, 10, 210, 20, 220, 10};
         t.devPolyline2(3, pts);
     },
     " S"},
    {"a clipped polyline lifts the pen at the gap",
     [](DplotParam& p) { p.plotClip = 1; },
     [](DspDevTable& t) {
         // The plot area ends at x = 160. The second segment is cut there, and the third runs from
         // (200, 10) to (150, 20) and enters after 40 of its 50 units, at y = 10 + 0.8 * 10 = 18,
         // which is 102 on the page. A new M is needed at that point, or a stroke would run along
         // the edge from 110 to 102.
         const float pts[8] = {10, 10, 150, 10, 200, 10, 150, 20};
         t.devPolyline2(4, pts);
     },
     " 10.000000 110.000000 M 150.000000 110.000000 D 160.000000 110.000000 D S"
     " 160.000000 102.000000 M 150.000000 100.000000 D S"},
    {"a clipped hierarchical polyline lifts the pen where it leaves and starts anew where it comes back",
     [](DplotParam& p) { p.plotClip = 1; },
     [](DspDevTable& t) {
         unitView();
         const DhierNode nodes[3] = {{5, 1, 0, 2}, {0, 0xFFFFFFFFu, 0, 1}, {0, 0xFFFFFFFFu, 1, 2}};
         // Each vertex takes four floats. With this view, model (0, 0) lands on page (80, 60), so
         // x = -70 becomes 10 and x = 120 becomes 200, which is cut at 160. The way back from
         // (200, 60) to (140, 80) crosses 160 after two thirds, at y = 60 + 13.33 = 73.33.
         const float verts[12] = {-70, 0, 0, 0, 120, 0, 0, 0, 60, 20, 0, 0};   // out at x 160, back in
         t.devHierPline3(1.0, 2, nullptr, nullptr, nodes, verts);
     },
     " 10.000000 60.000000 M 160.000000 60.000000 D S 160.000000 73.333332 M 140.000000 80.000000 D S"},
    {"a rejected polygon", [](DplotParam& p) { p.plotClip = 1; },
     [](DspDevTable& t) {
         // The same points as the polyline outside the area. Here only newpath appears: with no
         // contour left, neither closepath nor eofill follows.
         const float pts[6] = {200, 10, 210, 20, 220, 10};
         const i32 n = 3;
         t.devPolygon2(1, &n, 3, pts);
     },
     " newpath"},
    {"a holed polygon", nullptr,
     [](DspDevTable& t) {
         // Two contours of three points each, the outer triangle first and the hole second. Both
         // go into one path that is painted by a single eofill. The even-odd rule leaves the inner
         // triangle empty whichever way round it runs.
         const float pts[12] = {10, 10, 30, 10, 20, 30, 15, 12, 25, 12, 20, 20};
         const i32 n[2] = {3, 3};
         t.devPolygon2(2, n, 6, pts);
     },
     " newpath 10.000000 110.000000 M 30.000000 110.000000 D 20.000000 90.000000 D closepath"
     " 15.000000 108.000000 M 25.000000 108.000000 D 20.000000 100.000000 D eofill"},
    {"points are strokes of no length", nullptr,
     [](DspDevTable& t) {
         // A line from a point to itself leaves a dot in PostScript only with round or square
         // caps, which is why the prologue sets 1 setlinecap.
         const float pts[4] = {10, 10, 30, 10};
         t.devPoints2(2, pts);
     },
     " 10.000000 110.000000 M 10.000000 110.000000 D S 30.000000 110.000000 M 30.000000 110.000000 D S"},
    {"text is escaped", nullptr, [](DspDevTable& t) { t.devText2(P10, "a(b)c\\"); },
     " 10.000000 110.000000 M (a\\(b\\)c\\\\) show"},
    {"a face colour with no exact match takes the pen of index 0",
     [](DplotParam& p) { p.penMap[0] = 5; },
     [](DspDevTable& t) {
         // The colour (1, 2, 3) is not in the table, so index 0 is looked up in the pen map, and
         // penMap[0] = 5 gives C5.
         DfaceDspAt f{};
         f.front = {1, 2, 3};
         t.devSetFaceAttrib(&f);
     },
     " C5"},
    {"a pen map entry past the colour table is limited", [](DplotParam& p) { p.penMap[2] = 1000; },
     [](DspDevTable& t) {
         // Red is index 2, and its map entry of 1000 is brought down to 15. Without the limit the
         // file would call a name such as C1000 that the prologue never defines, and the
         // interpreter would stop with an error.
         const DwireAt red = wire(255, 0, 0);
         t.devSetAttrib(&red);
     },
     " LT0 0.250000 LW C15"},
    {"page kind 8", [](DplotParam& p) { p.plotPageKind = 8; }, nullptr, ""},
    {"the end string", [](DplotParam& p) { p.pclEndOn = 1, std::strcpy(p.pclEndText, "ESC%-12345X"); }, nullptr, ""},
    {"points that cannot be placed are left out", nullptr,
     [](DspDevTable& t) {
         // Each of the two points has one coordinate that is not finite, NaN in the first and
         // infinity in the second, so both are dropped. The line that starts at the NaN point is
         // dropped whole, and nothing of it, not even an S, reaches the file.
         const float bad[4] = {std::nanf(""), 10, 10, INFINITY};
         t.devPoints2(2, bad);
         t.devLine2(bad, P10);
     },
     ""},
    {"integer pixels", nullptr,
     [](DspDevTable& t) {
         // The integer slots take window pixels but must end in the same page coordinates as the
         // float slots: pixel (10, 10) is written as 10 110 here too.
         const i32 a[2] = {10, 10}, b[2] = {30, 10};
         t.devLineDev(a, b);
         const i32 pl[6] = {10, 10, 20, 20, 30, 10};
         t.devPolylineDev(3, pl);
     },
     " 10.000000 110.000000 M 30.000000 110.000000 D S"
     " 10.000000 110.000000 M 20.000000 100.000000 D 30.000000 110.000000 D S"},
};

TEST_F(Eps, SlotsWriteTheirBytesTheSameUnderCAndGerman) {
    expectBodies(kEps, kBodies, sizeof kBodies / sizeof kBodies[0]);
}

TEST_F(Eps, PageKindEightIsAPostScriptPageElseEpsf) {
    const std::string page = slurp(write("page", [](DplotParam& p) { p.plotPageKind = 8; }, nullptr));
    // The page is 160 x 120 millimetres. At 72 / 25.4 = 2.834646 points a millimetre that is
    // 453.54 x 340.16, written as 454 x 340. The same factor is the scale line, so the slots can
    // write plain millimetres.
    const std::string pageHead =
              "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 454 340\n%%DocumentMedia: Regular 454 340 0 () ()\n"
              "%%Creator: LU\n%%EndComments\n%%BeginDefaults\n%%PageMedia: Regular\n%%EndDefaults\n"
              "%%BeginProlog\n%%EndProlog\n%%BeginSetup\n<</PageSize [454 340] >> setpagedevice\n"
              "%%EndSetup\n%%Page: plot 1\nsave\n2.834646 2.834646 scale\n/S {stroke} def\n/M {moveto} def\n"
              "/D {lineto} def\n/LW {setlinewidth} def\n/LT0 {[] 0 setdash} def\n1 setlinecap\n";
    EXPECT_EQ(head(page, pageHead), pageHead);
    expectGsClean(path("page.eps"));
    const std::string eps = slurp(write("epsf", nullptr, nullptr));
    const std::string epsHead =
              "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 454 340\n%%Creator: LU\n%%EndComments\n"
              "%%BeginDefaults\n%%EndDefaults\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
              "%%Page: plot 1\nsave\n2.834646 2.834646 scale\n/S {stroke} def\n";
    EXPECT_EQ(head(eps, epsHead), epsHead);
    // The media and page size entries belong to a printed page. A figure placed in another
    // document must not change that document's page device.
    EXPECT_EQ(eps.find("DocumentMedia"), std::string::npos);
    EXPECT_EQ(eps.find("PageSize"), std::string::npos);
}

TEST_F(Eps, LineStylesAndColoursOfThePrologue) {
    const std::string t = slurp(write("prolog",
                                      [](DplotParam& p) {
                                          // The first number of a style is not part of the dash
                                          // list; the others are, each multiplied by dashFactor.
                                          // So 6,4,2 at 0.5 becomes [2.0000 1.0000].
                                          std::strcpy(p.lineStyles[1], "6.000,4.000,2.000");
                                          std::strcpy(p.lineStyles[2], "0.000,0.000,0.000");
                                          std::strcpy(p.lineStyles[3], "3.000,-1.000,4.000");
                                          p.dashFactor = 0.5;
                                      },
                                      nullptr));
    EXPECT_NE(t.find("/LT1 {[2.0000 1.0000 ] 0 setdash} def\n"), std::string::npos);
    // Lists setdash refuses, and styles without a definition, are solid.
    EXPECT_NE(t.find("/LT2 {[] 0 setdash} def\n/LT3 {[] 0 setdash} def\n/LT4 {[] 0 setdash} def\n"),
              std::string::npos);
    // Definitions are checked up to LT16 and C47, so a style or colour without an entry of its own
    // still has a name that the slots can call.
    EXPECT_NE(t.find("/LT16 {[] 0 setdash} def\n"), std::string::npos);
    EXPECT_NE(t.find("/C2 {1.00 0.00 0.00 setrgbcolor} def\n"), std::string::npos);
    EXPECT_NE(t.find("/C0 {0.00 0.00 0.00 setrgbcolor} def\n"), std::string::npos);
    EXPECT_NE(t.find("/C47 {0.00 0.00 0.00 setrgbcolor} def\n"), std::string::npos);
    const std::string grey = slurp(write("grey", [](DplotParam& p) { p.colorConvert = 1; }, nullptr));
    // Grey takes the luminance of the colour: pure red weighs about 0.30, and all three components
    // get that value.
    EXPECT_NE(grey.find("/C2 {0.30 0.30 0.30 setrgbcolor} def\n"), std::string::npos);
}

TEST_F(Eps, AStyleWithoutACommaFailsTheOpen) {
    DplotParam p = record();
    // A style text needs at least one comma to hold a dash list. This one has none, so the open
    // answers 1, leaves the line scale as it was and leaves no plot open, which is why the close
    // answers 1 as well.
    std::strcpy(p.lineStyles[4], "dash");
    const float before = lineScale();
    EXPECT_EQ(d_eps_open(path("nocomma.eps").c_str(), &p), 1);
    EXPECT_EQ(lineScale(), before);
    EXPECT_EQ(d_eps_close(), 1);
}

TEST_F(Eps, ABackgroundThatCannotBeRenderedFailsTheOpen) {
    // No GL context here: the off-screen render is not available.
    DplotParam p = record();
    // The background picture comes from an off-screen render. When that is impossible the whole
    // open must fail, rather than write a plot that silently lacks its background.
    p.plotBackground = 1;
    const float before = lineScale();
    EXPECT_EQ(d_eps_open(path("nobackground.eps").c_str(), &p), 1);
    EXPECT_EQ(lineScale(), before);
    EXPECT_EQ(d_eps_close(), 1);
}

TEST_F(Eps, TheEndStringFollowsTheTrailerWithEscapes) {
    const std::string t = slurp(write("end",
                                      [](DplotParam& p) {
                                          p.pclEndOn = 1;
                                          // ESC is recognised in any mix of upper and lower case
                                          // and becomes the single byte 0x1b; the characters after
                                          // it stay as they are.
                                          std::strcpy(p.pclEndText, "eSCEx");
                                      },
                                      nullptr));
    // The literal is split after \x1b because E is a hexadecimal digit: written in one piece, the
    // compiler would read \x1bE as one escape.
    const std::string tail = "\nrestore\nshowpage\n%%EOF\n\x1b" "Ex";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

TEST_F(Eps, TheStartTextComesFirstWithEscapesOnItsOwnLine) {
    const std::string t = slurp(write("start",
                                      [](DplotParam& p) {
                                          p.pclInitOn = 1;
                                          std::strcpy(p.pclInitText, "Esc%-12345X");
                                      },
                                      nullptr));
    // The added line break keeps %! at the start of a line of its own, where PostScript readers
    // look for the header.
    EXPECT_EQ(head(t, "\x1b%-12345X\n%!PS-Adobe-3.0"), "\x1b%-12345X\n%!PS-Adobe-3.0");
    // Switched off, the text is not written.
    const std::string off = slurp(write("start-off", [](DplotParam& p) { std::strcpy(p.pclInitText, "JOB"); }, nullptr));
    EXPECT_EQ(head(off, "%!PS-Adobe-3.0"), "%!PS-Adobe-3.0");
    EXPECT_EQ(off.find("JOB"), std::string::npos);
}

TEST_F(Eps, TheLineScaleIsTheRecordsWhileTheFileIsOpen) {
    // Three values tell the stages apart: 3 is the host's own scale, 2 comes from the record and
    // holds only while the file is open, and 3 must be back after the close.
    QmDispPubVars::get()->plot.lineScale = 3.0f;
    DplotParam p = record();
    p.plotScale = 2.0;
    ASSERT_EQ(d_eps_open(path("scale.eps").c_str(), &p), 0);
    EXPECT_EQ(lineScale(), 2.0f);
    EXPECT_EQ(d_eps_close(), 0);
    EXPECT_EQ(lineScale(), 3.0f);
}

// Every file of the table is read by ghostscript without an error.
const HostileCase kHostile[] = {
    {"parenthesis", nullptr, [](DspDevTable& t) { t.devText2(P10, "a(b"); }},
    {"injection", nullptr, [](DspDevTable& t) { t.devText2(P10, "x) show (y"); }},
    {"backslash", nullptr, [](DspDevTable& t) { t.devText2(P10, "\\"); }},
    {"latin-1 and beyond", nullptr, [](DspDevTable& t) { t.devText2(P10, "\xc3\xa9\xe2\x82\xac\xff\x80"); }},
    {"ETX and controls", nullptr, [](DspDevTable& t) { t.devText2(P10, "a\x03\n\x7f" "b"); }},
    {"every style, defined or not",
     [](DplotParam& p) {
         // Styles 1, 9 and 15 are defined, the last with a blank and a tab between its numbers.
         // The loop runs to 20, past the last style defined in the prologue, so an unlimited LT17
         // to LT20 would be an undefined name for ghostscript.
         std::strcpy(p.lineStyles[1], "6,4,2");
         std::strcpy(p.lineStyles[9], "4,2,2");
         std::strcpy(p.lineStyles[15], "4, 2\t2");
     },
     [](DspDevTable& t) {
         for (u8 s = 0; s <= 20; ++s) {
             const DwireAt a = wire(0, 0, 255, s, 2);
             t.devSetAttrib(&a);
             t.devLine2(P10, P30);
         }
     }},
    {"zero and negative dashes",
     [](DplotParam& p) {
         std::strcpy(p.lineStyles[1], "0,0,0");
         std::strcpy(p.lineStyles[2], "1,-1,2");
         // nan and inf are spellings that the C number readers accept, so such a text can yield
         // values that must not reach setdash.
         std::strcpy(p.lineStyles[3], "1,nan,inf");
     },
     [](DspDevTable& t) {
         for (u8 s = 1; s <= 3; ++s) {
             const DwireAt a = wire(0, 0, 255, s);
             t.devSetAttrib(&a);
             t.devLine2(P10, P30);
         }
     }},
    {"colours and pens past their tables",
     [](DplotParam& p) {
         // Entries too large, negative and out of range for the pen map, the width map and the map
         // order, all of which take part in choosing a colour or width.
         p.penMap[2] = 99;
         p.penMap[8] = -4;
         p.mapWidthColor[3] = 400;
         p.plotMapOrder = 312;
     },
     [](DspDevTable& t) {
         // The cast wraps at 256, so the red part runs 0, 40 up to 240 and then 24 (280 - 256) and
         // onwards. This gives twelve different colours along with twelve widths.
         for (u8 w = 0; w < 12; ++w) {
             const DwireAt a = wire(u8(40 * w), 0, 255, 0, w);
             t.devSetAttrib(&a);
             t.devLine2(P10, P30);
         }
         DfaceDspAt f{};
         f.front = {255, 0, 0};
         t.devSetFaceAttrib(&f);
     }},
    {"facets and a clipped hierarchical polyline", [](DplotParam& p) { p.plotClip = 1; }, facetAndHierPline},
};

TEST_F(Eps, GhostscriptReadsEveryHostileFile) { expectReadable(kEps, kHostile, sizeof kHostile / sizeof kHostile[0]); }

TEST_F(Eps, TextComesBackThroughGhostscript) {
    const std::string f = write("text", nullptr, [](DspDevTable& t) {
        t.devText2(P10, "x) show (y");
        // Placed 30 millimetres below the first text so the two do not run together when they are
        // read back. The accented letter has to return as the same UTF-8 bytes, which shows that
        // both the encoding and the escapes survive.
        const float q[2] = {10, 40};
        t.devText2(q, "caf\xc3\xa9 a(b \\");
    });
    const std::string text = gsText(f);
    EXPECT_NE(text.find("x) show (y"), std::string::npos) << text;
    EXPECT_NE(text.find("caf\xc3\xa9 a(b \\"), std::string::npos) << text;
}

// Write failures: the call that meets them answers 1, the line scale is back, and every
// later call answers 1 and leaves the file alone.
TEST_F(Eps, ASmallPlotOnAFullDiskFailsAtTheClose) {
    // 7 differs from the scale that the record brings, so finding it again after a failure shows
    // that the host's value was really put back.
    QmDispPubVars::get()->plot.lineScale = 7.0f;
    DplotParam p = record();
    FullDisk full;
    ASSERT_EQ(d_eps_open(full.file(), &p), 0);
    diSetDspDev(kDspDevEps);
    // The few bytes of this plot are still held in memory, so the open and the line both answer 0.
    // The close has to write them out and is the first call that can see the full disk.
    EXPECT_EQ(dev().devLine2(P10, P20), 0);
    EXPECT_EQ(d_eps_close(), 1);
    EXPECT_EQ(lineScale(), 7.0f);
    EXPECT_EQ(dev().devLine2(P10, P20), 1);
    EXPECT_EQ(d_eps_close(), 1);
}

TEST_F(Eps, ABigPlotOnAFullDiskFailsInASlot) {
    QmDispPubVars::get()->plot.lineScale = 7.0f;
    DplotParam p = record();
    FullDisk full;
    ASSERT_EQ(d_eps_open(full.file(), &p), 0);
    diSetDspDev(kDspDevEps);
    i32 r = 0;
    int calls = 0;
    // The loop draws until the held bytes must be written and the slot reports the failure. The
    // limit of 100000 only keeps the test from running for ever if the error is never reported.
    while (r == 0 && calls < 100000) {
        r = dev().devLine2(P10, P20);
        ++calls;
    }
    EXPECT_EQ(r, 1);
    EXPECT_LT(calls, 100000);
    // The scale is back before any close: the slot that meets the error ends the plot itself.
    EXPECT_EQ(lineScale(), 7.0f);
    const DwireAt a = wire(0, 0, 0);
    EXPECT_EQ(dev().devSetAttrib(&a), 1);
    EXPECT_EQ(dev().devPolyline2(1, P10), 1);
    EXPECT_EQ(d_eps_close(), 1);
}

TEST_F(Eps, AWriteFailingAtByteNEndsTheFileThere) {
    // Byte 10 lies inside the header line. One line drawn here takes 48 bytes, so 3000 of them
    // make 144000 and are sure to pass byte 70000. The failure may show up in the open, a slot or
    // the close, and the result must be the same each time.
    for (long long n : {10LL, 2000LL, 70000LL}) {
        SCOPED_TRACE(n);
        const std::string f = path("seam.eps");
        plotWriterFailAt(n);
        DplotParam p = record();
        i32 r = d_eps_open(f.c_str(), &p);
        diSetDspDev(kDspDevEps);
        for (int i = 0; i < 3000 && r == 0; ++i) r = dev().devLine2(P10, P20);
        if (r == 0) r = d_eps_close();
        EXPECT_EQ(r, 1);
        EXPECT_EQ(lineScale(), 1.0f);
        EXPECT_EQ(dev().devLine2(P10, P20), 1);
        EXPECT_EQ(d_eps_close(), 1);
        // The file may be shorter than n, since bytes can still be waiting when the write fails,
        // but it must never be longer.
        EXPECT_LE(slurp(f).size(), size_t(n));
        // The failure point is a setting shared by all plots. It has to be switched off again or
        // later tests would fail in their writes.
        plotWriterFailAt(-1);
    }
}

TEST_F(Eps, AFileThatCannotBeOpenedFails) {
    DplotParam p = record();
    // /dev/null is not a directory, so no user, not even root, can create a file below it.
    EXPECT_EQ(d_eps_open("/dev/null/x.eps", &p), 1);
    EXPECT_EQ(d_eps_open(path("x.eps").c_str(), nullptr), 1);
    EXPECT_EQ(lineScale(), 1.0f);
}

TEST_F(Eps, AFailedWriteKeepsTheOlderFileAndAFifoIsWrittenInPlace) { expectWholeOrNothing(kEps); }

}  // namespace
