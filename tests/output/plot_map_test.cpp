// The plot attribute mapping: every order, the off switch, and indexes outside the tables.
#include <gtest/gtest.h>

#include "disp/plot.h"

namespace {

// One run of the mapping. Styles are 0-based in the input and output but 1-based in the tables, so
// a table style of 5 appears as 4 in the results.
struct MapCase {
    const char* name;
    i32 order;
    i32 off;
    void (*tables)(DplotParam&);
    i32 in[3];    // colour, 0-based style, width
    i32 out[3];
};

// colour 3 -> style 5 (1-based); style 5 -> width 2; width 2 -> colour 7; colour 7 -> width 4.
void chain(DplotParam& p) {
    p.mapColorStyle[3] = 5;
    p.mapStyleWidth[5] = 2;
    p.mapWidthColor[2] = 7;
    // No expected result with this chain has width 4: colour becomes 7 after the colour step has
    // run, and a step is not run again.
    p.mapColorWidth[7] = 4;
}

// The digits of an order name the steps: 1 colour, 2 style, 3 width. With 123, colour 3 gives
// style 4, that gives width 2, and that gives colour 7. With 213, the style step comes first and
// finds nothing for style 0, and the width is still 0 at its own step, so only the style changes.
const MapCase kCases[] = {
    {"the example: by colour, by style", 123, 0, [](DplotParam& p) { p.mapColorStyle[3] = 5, p.mapStyleWidth[5] = 2; },
     {3, 0, 0}, {3, 4, 2}},
    {"123: colour, style, width", 123, 0, chain, {3, 0, 0}, {7, 4, 2}},
    {"132: colour, width, style", 132, 0, chain, {3, 0, 0}, {3, 4, 2}},
    {"213: style, colour, width", 213, 0, chain, {3, 0, 0}, {3, 4, 0}},
    {"231: style, width, colour", 231, 0, chain, {3, 0, 0}, {3, 4, 0}},
    {"312: width, colour, style", 312, 0, chain, {3, 0, 0}, {3, 4, 2}},
    {"321: width, style, colour", 321, 0, chain, {3, 0, 0}, {3, 4, 0}},
    {"one step's two lookups read the same value", 123, 0,
     [](DplotParam& p) { p.mapStyleColor[2] = 9, p.mapStyleWidth[2] = 6, p.mapColorWidth[9] = 1; },
     {0, 1, 0}, {9, 1, 6}},
    {"the off switch", 123, 1, chain, {3, 0, 0}, {3, 0, 0}},
    {"an unknown order", 124, 0, chain, {3, 0, 0}, {3, 0, 0}},
    {"a repeated digit", 113, 0, chain, {3, 0, 0}, {3, 0, 0}},
    {"entries of 0 or less leave the value", 123, 0, [](DplotParam& p) { p.mapColorStyle[3] = -2, p.mapColorWidth[3] = 0; },
     {3, 6, 5}, {3, 6, 5}},
    {"indexes outside the tables pass unmapped", 123, 0,
     [](DplotParam& p) {
         // Filled with 9 throughout, so that a lookup wrongly clamped into the table would show up
         // in the result.
         for (i32& v : p.mapColorStyle) v = 9;
         for (i32& v : p.mapStyleColor) v = 9;
         for (i32& v : p.mapWidthStyle) v = 9;
     },
     {18, 17, 8}, {18, 17, 8}},
    {"negative indexes pass unmapped", 321, 0,
     [](DplotParam& p) {
         // Style -2 becomes index -1 after the shift to 1-based, so all three inputs are below the
         // tables.
         for (i32& v : p.mapColorStyle) v = 9;
         for (i32& v : p.mapWidthColor) v = 9;
     },
     {-1, -2, -1}, {-1, -2, -1}},
};

TEST(PlotMap, Table) {
    for (const auto& c : kCases) {
        LgPlotParam = DplotParam{};
        LgPlotParam.plotMapOrder = c.order;
        LgPlotParam.plotMapOff = c.off;
        c.tables(LgPlotParam);
        // The mapping changes its arguments in place, so it works on a copy of the case's input.
        i32 v[3] = {c.in[0], c.in[1], c.in[2]};
        EXPECT_EQ(diPlotMapAttributes(&v[0], &v[1], &v[2]), 0) << c.name;
        EXPECT_EQ(v[0], c.out[0]) << c.name << ": colour";
        EXPECT_EQ(v[1], c.out[1]) << c.name << ": style";
        EXPECT_EQ(v[2], c.out[2]) << c.name << ": width";
    }
    // The record is global; zeroing it keeps the last case's tables away from later tests.
    LgPlotParam = DplotParam{};
}

}  // namespace
