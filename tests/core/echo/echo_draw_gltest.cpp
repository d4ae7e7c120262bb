// The library's echoes drawn through the screen device into a real window, in XOR as the host
// draws echoes: they appear where the pixels say, and drawing them again takes them off.
#include "gl_fixture.h"

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/echo.h"
#include "disp/glcontext.h"
#include "disp/glstate.h"
#include "disp/views.h"

namespace {

class EchoRender : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->appInit();
        HDC dc = gl_.dc();
        ASSERT_EQ(diGLDevStateInit(&dc, 64, 64), 0);
        pv->win->width = 64;
        pv->win->height = 64;
        diResetVuPort();
        diSetDspDev(kDspDevScreen);
        DspSetVu();
        diEchoGetAttrib(&savedEcho_);
        diRectGetAttrib(&savedRect_);
        const DwireAt yellow = {0, 255, 255, 0, 0, 1};
        diEchoSetAttrib(&yellow);
        diRectSetAttrib(&yellow);
        pv->drawMode = 3;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        diEchoSetAttrib(&savedEcho_);
        diRectSetAttrib(&savedRect_);
        QmDispPubVars::get()->drawMode = 1;
        diXorModeExit(0);   // XOR drawing belongs to this test's context
        diGLStringsFree();
        QmDispPubVars::get()->appInit();
        GlTest::TearDown();
    }
    // Whether device pixel (x right, y down) shows colour; XOR also flips alpha, so only
    // the colour channels count.
    bool lit(int x, int y) const {
        const disptest::Rgba p = pixel(x, 63 - y);
        return p.r || p.g || p.b;
    }
    // The same within a pixel sideways: the screen maps a device pixel's corner, so a
    // vertical line may fall on either side of it.
    bool litNear(int x, int y) const { return lit(x - 1, y) || lit(x, y) || lit(x + 1, y); }
    int litCount() const {
        int n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) n += lit(x, y);
        return n;
    }
    DwireAt savedEcho_{}, savedRect_{};
};

TEST_F(EchoRender, RubberRectangleAppearsAndIsErased) {
    const float a[2] = {10.7f, 12.2f}, b[2] = {40.9f, 30.5f};
    diRect(a, b);
    glFinish();
    EXPECT_TRUE(lit(25, 12));
    EXPECT_TRUE(lit(25, 30));
    EXPECT_TRUE(litNear(10, 20));
    EXPECT_TRUE(litNear(40, 20));
    EXPECT_FALSE(lit(25, 20));
    EXPECT_FALSE(lit(25, 11));
    EXPECT_FALSE(lit(25, 31));
    const int n = litCount();
    EXPECT_GE(n, 2 * 29 + 2 * 17);   // the outline, whatever its corners do
    EXPECT_LE(n, 2 * 31 + 2 * 19);
    diRect(a, b);
    glFinish();
    EXPECT_EQ(litCount(), 0);
}

TEST_F(EchoRender, CrossHairAppearsAndIsErased) {
    const float p[2] = {20.8f, 33.1f};
    diCrossExpt(p);
    glFinish();
    for (int x : {2, 30, 60}) EXPECT_TRUE(lit(x, 33)) << x;
    for (int y : {2, 20, 60}) EXPECT_TRUE(litNear(20, y)) << y;
    EXPECT_FALSE(lit(40, 40));
    EXPECT_GE(litCount(), 2 * 60);
    diCrossExpt(p);
    glFinish();
    EXPECT_EQ(litCount(), 0);
}

TEST_F(EchoRender, ApertureBoxIsThePickRectangle) {
    const float c[2] = {32, 32};
    diAper(c);
    glFinish();
    const DspPickVars& r = QmDispPubVars::get()->pick;
    ASSERT_GT(r.xmax - r.xmin, 4);
    EXPECT_TRUE(litNear(int(r.xmin), 32));
    EXPECT_TRUE(litNear(int(r.xmax), 32));
    EXPECT_TRUE(lit(32, int(r.ymin)));
    EXPECT_TRUE(lit(32, int(r.ymax)));
    EXPECT_FALSE(lit(32, 32));
    diAper(c);
    glFinish();
    EXPECT_EQ(litCount(), 0);
}

}  // namespace
