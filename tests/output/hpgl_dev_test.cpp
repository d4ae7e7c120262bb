// The HP-GL/2 plot file as a host writes it: the bytes of open, slots and close (the same
// under a German locale), hostile input read back by hp2xx, and failed writes.
#include "plot_tools.h"

namespace {
using namespace plottest;

// What the slots wrote: after the opening and before the end.
std::string hpglBody(const std::string& text) {
    // The first opening belongs to HP-GL/2, whose pen width command PW stands before SP16, and the
    // second to plain HP-GL. The last PUSP0; ends the body; an end string that follows it is thus
    // left out.
    for (const char* open : {"PUPA0,0LTPUPWSP16", "PUPA0,0LTPUSP16"}) {
        const size_t a = text.find(open), b = text.rfind("PUSP0;");
        if (a != std::string::npos && b != std::string::npos && b >= a + std::strlen(open))
            return text.substr(a + std::strlen(open), b - a - std::strlen(open));
    }
    return "<no body>";
}

const PlotFormat kHpgl = {d_hpgl_open, d_hpgl_close, kDspDevHpgl, ".plt", hpglBody, expectHp2xxClean};

class Hpgl : public PlotTest {
protected:
    std::string write(const std::string& name, const Change& change, const Draw& draw) {
        return PlotTest::write(kHpgl, name, change, draw);
    }
};

// The file counts 40 plotter units a millimetre with y up, so P10 becomes 400, (120 - 10) * 40 =
// 4400.
const float P10[2] = {10, 10}, P20[2] = {20, 20}, P30[2] = {30, 10};

// Red is colour 2 and selects pen 2 unless the pen map says otherwise. The default width 1 is
// written as PW0.5.
void red(DspDevTable& t, u8 style = 0, u8 width = 1) {
    const DwireAt a = wire(255, 0, 0, style, width);
    t.devSetAttrib(&a);
}

const BodyCase kBodies[] = {
    {"first attribute call writes style, width and pen; a repeat nothing", nullptr,
     [](DspDevTable& t) {
         red(t);
         red(t);
     },
     "LTPUPW0.500000SP2"},
    {"a line in plotter units, y up", nullptr, [](DspDevTable& t) { t.devLine2(P10, P20); },
     "PU400.000000,4400.000000PD800.000000,4000.000000PU"},
    {"a polyline, then a line after the pen is up", nullptr,
     [](DspDevTable& t) {
         // The polyline ends with PU, and the line after it starts with bare coordinates. The
         // device knows that the pen is up already and does not repeat the command.
         const float pts[6] = {10, 10, 20, 20, 30, 10};
         t.devPolyline2(3, pts);
         t.devLine2(P10, P30);
     },
     "PU400.000000,4400.000000PD800.000000,4000.000000,1200.000000,4400.000000PU"
     "400.000000,4400.000000PD1200.000000,4400.000000PU"},
    {"a clipped polyline starts again where it comes back",
     [](DplotParam& p) { p.plotClip = 1; },
     [](DspDevTable& t) {
         // The edge at 160 millimetres is 6400 units. The last segment comes back in at y = 18,
         // which is (120 - 18) * 40 = 4080, and needs a PU first so that no line is drawn along
         // the edge.
         const float pts[8] = {10, 10, 150, 10, 200, 10, 150, 20};
         t.devPolyline2(4, pts);
     },
     "PU400.000000,4400.000000PD6000.000000,4400.000000,6400.000000,4400.000000"
     "PU6400.000000,4080.000000PD6000.000000,4000.000000PU"},
    {"points", nullptr,
     [](DspDevTable& t) {
         const float pts[4] = {10, 10, 30, 10};
         t.devPoints2(2, pts);
     },
     "PU400.000000,4400.000000PD400.000000,4400.000000PU1200.000000,4400.000000PD1200.000000,4400.000000PU"},
    {"a holed polygon in the polygon buffer", nullptr,
     [](DspDevTable& t) {
         // PM0 opens the polygon buffer, PM1 ends the outer contour and PM2 closes the buffer,
         // after which FP fills and EP draws the edges. Each contour repeats its first point at
         // the end to close itself.
         const float pts[12] = {10, 10, 30, 10, 20, 30, 15, 12, 25, 12, 20, 20};
         const i32 n[2] = {3, 3};
         t.devPolygon2(2, n, 6, pts);
     },
     "PU400.000000,4400.000000PM0PD400.000000,4400.000000,1200.000000,4400.000000,800.000000,3600.000000,"
     "400.000000,4400.000000PM1PU600.000000,4320.000000PD600.000000,4320.000000,1000.000000,4320.000000,"
     "800.000000,4000.000000,600.000000,4320.000000PM2FPEPPU"},
    {"a label without its control bytes", nullptr, [](DspDevTable& t) { t.devText2(P10, "a\x03" "b\n"); },
     "PU400.000000,4400.000000DI-1,0SD3,12,4,6LO13LBab\x03"},
    {"a portrait page writes labels upwards",
     [](DplotParam& p) {
         // A page higher than wide turns the label direction from DI-1,0 to DI0,1. The y value now
         // counts from 160: (160 - 10) * 40 = 6000.
         p.paperWidthMm = 120;
         p.paperHeightMm = 160;
     },
     [](DspDevTable& t) { t.devText2(P10, "up"); }, "PU400.000000,6000.000000DI0,1SD3,12,4,6LO13LBup\x03"},
    {"line types above 8 take a user line type below it",
     [](DplotParam& p) {
         // User line types end at 8, so style 10 borrows type 10 - 8 = 2 and redefines it just
         // before use. Its gaps 1 and 2 become 40 and 80 units, and its length of 3 is 1.5 percent
         // of the page diagonal of 200. Going back to style 2 must write UL2 once more, since the
         // definition from the opening has been overwritten; there 6 of 200 gives 3 percent.
         std::strcpy(p.lineStyles[2], "6.000,4.000,2.000");
         std::strcpy(p.lineStyles[10], "3.000,1.000,2.000");
     },
     [](DspDevTable& t) {
         red(t, 10);
         red(t, 2);
     },
     "UL2,40.0000,80.0000LT2,1.500PUPW0.500000SP2UL2,160.0000,80.0000LT2,3.000"},
    {"adaptive line types are negative",
     [](DplotParam& p) {
         // Style 3 keeps the definition written by the opening, so no UL appears here. The minus
         // sign asks the plotter to fit whole patterns into each line.
         std::strcpy(p.lineStyles[3], "6.000,4.000,2.000");
         p.hpglAdaptive = 1;
     },
     [](DspDevTable& t) { red(t, 3); }, "LT-3,3.000PUPW0.500000SP2"},
    {"a pen worn out gives way to the alternate pen",
     [](DplotParam& p) {
         // The line is 20 millimetres long and passes the limit of 15. The next attribute call,
         // though its attributes are unchanged, lifts the pen and takes altPenMap[2] = 7. The
         // length then counts from zero, and the third call returns to pen 2.
         p.penWearLength = 15;
         p.altPenMap[2] = 7;
     },
     [](DspDevTable& t) {
         red(t);
         t.devLine2(P10, P30);
         red(t);
         red(t);
     },
     "LTPUPW0.500000SP2PU400.000000,4400.000000PD1200.000000,4400.000000PUSP7SP2"},
    {"a worn pen by many short segments",
     [](DplotParam& p) {
         p.penWearLength = 10;
         p.altPenMap[2] = 7;
     },
     [](DspDevTable& t) {
         red(t);
         float pts[42];
         // Twenty steps of 0.5 add up to exactly 10, and reaching the limit is enough for the
         // change. The length has to be summed in fractions: steps this short would vanish if each
         // were cut to whole millimetres.
         for (int i = 0; i < 21; ++i) pts[2 * i] = 10 + 0.5f * i, pts[2 * i + 1] = 10;
         t.devPolyline2(21, pts);
         red(t);
     },
     "LTPUPW0.500000SP2PU400.000000,4400.000000PD420.000000,4400.000000,440.000000,4400.000000,"
     "460.000000,4400.000000,480.000000,4400.000000,500.000000,4400.000000,520.000000,4400.000000,"
     "540.000000,4400.000000,560.000000,4400.000000,580.000000,4400.000000,600.000000,4400.000000,"
     "620.000000,4400.000000,640.000000,4400.000000,660.000000,4400.000000,680.000000,4400.000000,"
     "700.000000,4400.000000,720.000000,4400.000000,740.000000,4400.000000,760.000000,4400.000000,"
     "780.000000,4400.000000,800.000000,4400.000000PUSP7"},
    {"plain HP-GL", [](DplotParam& p) { p.hpglKind = 1; },
     [](DspDevTable& t) {
         // Plain HP-GL has no pen width command, so only the line type and the pen are written.
         red(t);
         t.devLine2(P10, P20);
     },
     "LTSP2PU400.000000,4400.000000PD800.000000,4000.000000PU"},
    {"the end string after PUSP0;", [](DplotParam& p) { p.pclEndOn = 1, std::strcpy(p.pclEndText, "ESCE"); }, nullptr,
     ""},
    {"no pen wear length never switches", nullptr,
     [](DspDevTable& t) {
         // The record's wear length is left unset here, which means no limit, so the repeated
         // attribute call writes nothing however long the line was.
         red(t);
         t.devLine2(P10, P30);
         red(t);
     },
     "LTPUPW0.500000SP2PU400.000000,4400.000000PD1200.000000,4400.000000PU"},
};

TEST_F(Hpgl, SlotsWriteTheirBytesTheSameUnderCAndGerman) {
    expectBodies(kHpgl, kBodies, sizeof kBodies / sizeof kBodies[0]);
}

TEST_F(Hpgl, TheOpeningOfHpgl2AndOfPlainHpgl) {
    const auto styles = [](DplotParam& p) {
        std::strcpy(p.lineStyles[1], "6.000,4.000,2.000");
        // Style 12 lies above 8 and must not appear in the opening; it is defined only when it is
        // used.
        std::strcpy(p.lineStyles[12], "3.000,1.000,2.000");
        // Two colours give NP3, because pen 0 counts too, and one PC entry for each of pens 1 and
        // 2. Pen 1 has no speed of its own and gets 10, while pen 2 gets the 20 set below.
        LgColorEnv.paletteCount = 2;
        p.velocityMap[2] = 20;
        p.hpglSort = 1;
    };
    const std::string two = slurp(write("open2", styles, nullptr));
    // The frame spans -3199 to 3201 and -2399 to 2401, that is 6400 x 4800 units for 160 x 120
    // millimetres.
    EXPECT_EQ(two,
              "BPINRO0IP-3199,-2399,3201,2401SC;UL1,160.0000,80.0000NP3PC1,0,255,0PC2,255,0,0VS10,1VS20,2"
              "ST1WU0PUPA0,0LTPUPWSP16PUSP0;");
    const std::string one = slurp(write("open1", [&](DplotParam& p) {
        styles(p);
        p.hpglKind = 1;
    }, nullptr));
    // The plain form leaves out BP, UL, NP, PC, ST and WU, which are HP-GL/2 commands, but keeps
    // the pen speeds.
    EXPECT_EQ(one, "INRO0IP-3199,-2399,3201,2401SC;VS10,1VS20,2PUPA0,0LTPUSP16PUSP0;");
    expectHp2xxClean(path("open1.plt"));
    expectHp2xxClean(path("open2.plt"));
}

TEST_F(Hpgl, StartAndEndStringsWithEscapes) {
    const std::string t = slurp(write("strings",
                                      [](DplotParam& p) {
                                          std::strcpy(p.hpglStartText, "Esc%-1BESC");
                                          p.pclEndOn = 1;
                                          std::strcpy(p.pclEndText, "escE");
                                      },
                                      nullptr));
    // Escape, four characters and the second escape make six bytes, and BP directly behind them
    // shows that no separator is added. The literal is split because B is a hexadecimal digit and
    // would join the escape.
    EXPECT_EQ(t.substr(0, 8), "\x1b%-1B\x1b" "BP");
    EXPECT_EQ(t.substr(t.size() - 8), "PUSP0;\x1b" "E");
}

TEST_F(Hpgl, NoInfinityOrNotANumber) {
    const std::string t = slurp(write("degenerate",
                                      [](DplotParam& p) {
                                          // Neither the page size nor the unit can be divided by
                                          // here. The unit falls back to 0.025 millimetres, and
                                          // with a height of 0 the y value 10 becomes (0 - 10) *
                                          // 40 = -400.
                                          p.paperWidthMm = p.paperHeightMm = 0;
                                          p.hpglMmPerUnit = 0;
                                          std::strcpy(p.lineStyles[2], "6.000,4.000,2.000");
                                      },
                                      [](DspDevTable& t) {
                                          red(t, 2);
                                          t.devLine2(P10, P20);
                                      }));
    EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    // A frame of no size has no diagonal to measure the pattern by.
    EXPECT_NE(t.find("IP0,0,0,0SC;"), std::string::npos) << t;
    // The pattern length is a percentage of the diagonal. As that is 0, LT2 is written without a
    // length.
    EXPECT_NE(t.find("LT2PUPW"), std::string::npos) << t;
    // 0.025 millimetres a unit.
    EXPECT_NE(t.find("PU400.000000,-400.000000PD800.000000,-800.000000PU"), std::string::npos) << t;
}

const HostileCase kHostile[] = {
    {"label terminator and controls", nullptr, [](DspDevTable& t) { t.devText2(P10, "a\x03;LT99;\x1b\x7f" "b"); }},
    {"latin-1 text", nullptr, [](DspDevTable& t) { t.devText2(P10, "caf\xc3\xa9 \\ ("); }},
    {"every style, defined or not",
     [](DplotParam& p) {
         // Styles 1, 4, 7, 10, 13 and 16 are defined, so pairs that share a user line type, such
         // as 2 and 10, have one side defined and the other not.
         for (int k = 1; k <= 16; k += 3) std::strcpy(p.lineStyles[k], "6,4,2");
         std::strcpy(p.lineStyles[14], "4, 2\t2");
     },
     [](DspDevTable& t) {
         for (u8 s = 0; s <= 20; ++s) {
             red(t, s);
             t.devLine2(P10, P30);
         }
         // The second pass runs downwards, so each shared line type is also taken over in the
         // opposite order.
         for (u8 s = 0; s <= 20; ++s) red(t, u8(20 - s));
     }},
    {"every style, plain HP-GL",
     [](DplotParam& p) {
         p.hpglKind = 1;
         for (int k = 1; k <= 16; k += 2) std::strcpy(p.lineStyles[k], "6,4,2");
         // A style without a comma fails the open of the EPS format. Here the file must still be
         // written and be readable.
         std::strcpy(p.lineStyles[4], "8");
     },
     [](DspDevTable& t) {
         for (u8 s = 0; s <= 20; ++s) {
             red(t, s);
             t.devLine2(P10, P30);
         }
     }},
    {"zero and negative dashes",
     [](DplotParam& p) {
         std::strcpy(p.lineStyles[1], "0,0,0");
         std::strcpy(p.lineStyles[2], "1,-1,2");
         std::strcpy(p.lineStyles[11], "-5,1,2");
         std::strcpy(p.lineStyles[12], "1,nan,inf");
     },
     [](DspDevTable& t) {
         // Two styles below the limit of 8 and two above it, since the first are defined in the
         // opening and the others only at their use.
         for (u8 s : {1, 2, 11, 12}) {
             red(t, s);
             t.devLine2(P10, P30);
         }
     }},
    {"colours and pens past their tables",
     [](DplotParam& p) {
         p.penMap[2] = 99;
         p.penMap[8] = -4;
         p.altPenMap[2] = 1000;
         p.velocityMap[3] = -7;
         p.mapWidthColor[3] = 400;
         p.plotMapOrder = 312;
         // With a limit of 1 each line of 20 millimetres wears out its pen, so the second
         // attribute call of every round goes through the alternate pen map with its entry far out
         // of range.
         p.penWearLength = 1;
     },
     [](DspDevTable& t) {
         for (u8 w = 0; w < 12; ++w) {
             const DwireAt a = wire(u8(40 * w), 0, 255, 0, w);
             t.devSetAttrib(&a);
             t.devLine2(P10, P30);
             t.devSetAttrib(&a);
         }
         DfaceDspAt f{};
         f.front = {255, 0, 0};
         t.devSetFaceAttrib(&f);
     }},
    {"facets and a clipped hierarchical polyline", [](DplotParam& p) { p.plotClip = 1; }, facetAndHierPline},
};

TEST_F(Hpgl, Hp2xxReadsEveryHostileFile) {
    expectReadable(kHpgl, kHostile, sizeof kHostile / sizeof kHostile[0]);
    // The loop reads the files again that the check above left behind, one for each case, numbered
    // in table order.
    for (size_t n = 0; n < sizeof kHostile / sizeof kHostile[0]; ++n) {
        const HostileCase& c = kHostile[n];
        const std::string f = path("hostile" + std::to_string(n) + ".plt");
        // The commands, without the labels' text.
        std::string t = slurp(f);
        // Label text may contain anything, such as the ;LT99; of the first case, and would look
        // like a command. It is removed up to its end mark 0x03, or to the end of the file if that
        // is missing. The search goes on behind the LB that stays.
        for (size_t lb = t.find("LB"); lb != std::string::npos; lb = t.find("LB", lb + 2)) {
            const size_t etx = t.find('\x03', lb);
            t.erase(lb + 2, etx == std::string::npos ? std::string::npos : etx - lb - 2);
        }
        for (const char* bad : {"LT9", "LT1", "UL9", "UL1"}) {
            // No line type or user line type past 8 (LT1 and UL1 only as 1 itself).
            for (size_t at = t.find(bad); at != std::string::npos; at = t.find(bad, at + 1)) {
                // Numbers of 90 and above begin with 9 and those from 10 to 19 with 1, so one more
                // digit decides: LT1, is type 1 and allowed, LT12 is not. At the end of the text a
                // semicolon takes the place of the missing character.
                const char next = at + 3 < t.size() ? t[at + 3] : ';';
                if (bad[2] == '1') EXPECT_FALSE(next >= '0' && next <= '9') << c.name << ": " << t.substr(at, 8);
                else ADD_FAILURE() << c.name << ": " << t.substr(at, 8);
            }
        }
    }
}

TEST_F(Hpgl, FailedWritesAnswerOneAndRestoreTheLineScale) {
    QmDispPubVars::get()->plot.lineScale = 7.0f;
    DplotParam p = record();
    {
        FullDisk full;
        ASSERT_EQ(d_hpgl_open(full.file(), &p), 0);
        diSetDspDev(kDspDevHpgl);
        // The line is only held in memory, so it succeeds, and the close is the first to meet the
        // full disk.
        EXPECT_EQ(dev().devLine2(P10, P20), 0);
        EXPECT_EQ(d_hpgl_close(), 1) << "a small plot fails at the close";
    }
    EXPECT_EQ(lineScale(), 7.0f);
    EXPECT_EQ(dev().devLine2(P10, P20), 1);
    {
        FullDisk full;
        ASSERT_EQ(d_hpgl_open(full.file(), &p), 0);
        i32 r = 0;
        int calls = 0;
        // No device is selected again: the slots chosen for the first plot serve the new one as
        // soon as it is open.
        for (; r == 0 && calls < 100000; ++calls) r = dev().devLine2(P10, P20);
        EXPECT_EQ(r, 1) << "a big plot fails in a slot";
    }
    EXPECT_EQ(lineScale(), 7.0f);
    const DwireAt a = wire(0, 0, 0);
    EXPECT_EQ(dev().devSetAttrib(&a), 1);
    EXPECT_EQ(d_hpgl_close(), 1);
    // Byte 5 falls in the opening and byte 70000 among the lines, of which 3000 at 48 bytes make
    // 144000. Wherever the failure is met, the scale is back at 7 and later calls answer 1.
    for (long long n : {5LL, 300LL, 70000LL}) {
        SCOPED_TRACE(n);
        plotWriterFailAt(n);
        i32 r = d_hpgl_open(path("seam.plt").c_str(), &p);
        for (int i = 0; i < 3000 && r == 0; ++i) r = dev().devLine2(P10, P20);
        if (r == 0) r = d_hpgl_close();
        EXPECT_EQ(r, 1);
        EXPECT_EQ(lineScale(), 7.0f);
        EXPECT_EQ(dev().devPolyline2(1, P10), 1);
        EXPECT_EQ(d_hpgl_close(), 1);
        EXPECT_LE(slurp(path("seam.plt")).size(), size_t(n));
        // Switched off again, or the plots of later tests would fail at this byte too.
        plotWriterFailAt(-1);
    }
}

TEST_F(Hpgl, AFailedWriteKeepsTheOlderFileAndAFifoIsWrittenInPlace) { expectWholeOrNothing(kHpgl); }

}  // namespace
