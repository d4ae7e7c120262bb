// Metafiles to BMP files: the sized and the fitted form read back by ImageMagick, the picture
// where the metafile draws it, and malformed metafiles refused.
#include <array>
#include <cstring>

#include "platform/platform.h"
#include "plot_tools.h"

namespace {
using namespace plottest;

class EmfBmp : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        record().savedPrinterOn = 1;
        LgPlotParam = record();
    }
    // A metafile of the whole page: a thick red frame line along the top and a blue square.
    std::string scene() {
        const std::string f = path("picture.emf");
        DplotParam p = record();
        EXPECT_EQ(d_emf_open(f.c_str(), &p), 0);
        diSetDspDev(kDspDevEmf);
        DspDevTable& t = dev();
        const DwireAt red = wire(255, 0, 0, 0, 6);
        t.devSetAttrib(&red);
        const float a[2] = {5, 5}, b[2] = {155, 5};
        t.devLine2(a, b);
        const DwireAt blue = wire(0, 0, 255, 0, 1);
        t.devSetAttrib(&blue);
        const float sq[8] = {100, 60, 140, 60, 140, 100, 100, 100};
        const i32 four = 4;
        t.devPolygon2(1, &four, 4, sq);
        EXPECT_EQ(d_emf_close(), 0);
        return f;
    }
    // The identify answer: "width height".
    static std::string size(const std::string& bmp) {
        return run({"identify", "-format", "%w %h", bmp}).output;
    }
    // B, G, R of pixel (x, y) from the top left of a 24-bit BMP.
    static std::array<int, 3> pixelAt(const std::string& bmp, int x, int y) {
        const std::string s = slurp(bmp);
        int32_t w = 0, h = 0;
        std::memcpy(&w, s.data() + 18, 4);
        std::memcpy(&h, s.data() + 22, 4);
        const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        const size_t at = 54 + stride * size_t(h - 1 - y) + 3 * size_t(x);
        if (at + 2 >= s.size()) return {-1, -1, -1};
        return {uint8_t(s[at]), uint8_t(s[at + 1]), uint8_t(s[at + 2])};
    }
};

TEST_F(EmfBmp, SizedAndFittedFormsReadBack) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string emf = scene();
    const std::string sized = path("sized.bmp"), fitted = path("fitted.bmp");
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), sized.c_str(), 320, 240), 0);
    EXPECT_EQ(size(sized), "320 240");
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), fitted.c_str(), 0, 0), 0);
    EXPECT_EQ(size(fitted), "550 413") << "the frame in screen pixels: 604.7 by 454.7";
    // Two pixels a millimetre: the red line at y = 5 mm, the blue square around (120, 80).
    EXPECT_EQ(pixelAt(sized, 100, 10), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixelAt(sized, 240, 160), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixelAt(sized, 20, 200), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(pixelAt(sized, 100, 230), (std::array<int, 3>{255, 255, 255})) << "the same way up";
}

// Bytes of a metafile made from the scene with one change.
std::string patched(const std::string& good, size_t at, uint32_t value) {
    std::string s = good;
    if (at + 4 <= s.size()) std::memcpy(&s[at], &value, 4);
    return s;
}

TEST_F(EmfBmp, MalformedMetafilesAreRefused) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string good = slurp(scene());
    const uint32_t first = 108;   // the record after the header
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 60)},
        {"not a metafile", std::string(200, 'x')},
        {"no signature", patched(good, 40, 0)},
        {"empty frame", patched(patched(good, 24, 0), 32, 0)},
        {"header larger than the file", patched(good, 4, 1u << 30)},
        {"record of size 0", patched(good, first + 4, 0)},
        {"record past the end", patched(good, first + 4, 1u << 30)},
        {"record of an odd size", patched(good, first + 4, 10)},
        {"no screen size", patched(good, 72, 0)},
    };
    for (const auto& c : cases) {
        const std::string emf = path("bad.emf");
        std::FILE* f = std::fopen(emf.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        EXPECT_EQ(d_emf_to_bmp(emf.c_str(), path("bad.bmp").c_str(), 100, 100), 1) << c.name;
    }
    EXPECT_EQ(d_emf_to_bmp(path("missing.emf").c_str(), path("bad.bmp").c_str(), 10, 10), 1);
    EXPECT_EQ(d_emf_to_bmp(path("picture.emf").c_str(), path("bad.bmp").c_str(), -1, 10), 1);
    EXPECT_EQ(d_emf_to_bmp(path("picture.emf").c_str(), path("bad.bmp").c_str(), 100000, 10), 1);
}

}  // namespace
