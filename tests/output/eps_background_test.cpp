// The background image record of an EPS plot: pixel order upright and turned.
#include <gtest/gtest.h>

#include "output/eps_background.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

// Two pixels side by side: red on the left, blue on the right (one row).
std::string record(i32 rotation) {
    RasterImage img;
    img.width = 2, img.height = 1;
    img.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    const std::string file = path("bg-record-" + std::to_string(rotation) + ".ps");
    PlotWriter w;
    EXPECT_TRUE(w.open(file.c_str()));
    const float none[4] = {0, 0, 0, 0};
    epsWriteBackground(w, img, none, 20, 10, rotation);
    EXPECT_TRUE(w.close());
    return slurp(file);
}

TEST(EpsBackgroundRecord, UprightTheRowReadsLeftToRightOverTheWholePage) {
    EXPECT_EQ(record(0), "/picstr 6 string def\n0.000000 0.000000 translate\n2 1 8\n"
                         "[0.100000 0.000000 0.000000 -0.100000 0.000000 1.000000]\n"
                         "{currentfile picstr readhexstring pop}\nfalse 3\ncolorimage\n"
                         "ff00000000ff\n0.000000 0.000000 translate\n");
}

TEST(EpsBackgroundRecord, TurnedTheRightmostColumnComesFirst) {
    for (i32 rot : {90, 270}) {
        const std::string t = record(rot);
        EXPECT_NE(t.find("/picstr 3 string def\n"), std::string::npos) << rot;
        EXPECT_NE(t.find("\n1 2 8\n"), std::string::npos) << rot;
        EXPECT_NE(t.find("colorimage\n0000ff\nff0000\n"), std::string::npos) << rot;
    }
}

}  // namespace
