// The screen for the frame marker, circle and arc entries: the screen fixture with
// object-space line entries on the recording device, drawing what they are given.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/coords.h"
#include "disp/fonts.h"
#include "disp/glscreen.h"
#include "disp/matstack.h"
#include "disp/output.h"
#include "disp/views.h"
#include "gl_fixture.h"
#include "screen_fixture.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "recorder.h"

namespace arcstest {

using disptest::Rgba;

// One call of an object-space line entry; points as triples (z = 0 for the 2D entries).
struct LineCall {
    int slot;   // 2 devObjLine2, 3 devObjLine3, 5 devObjPolyline2
    std::vector<std::array<float, 3>> pts;
    std::array<float, 4> box{};   // lo x, lo y, hi x, hi y of devObjPolyline2
};

struct Shared {
    std::vector<LineCall> lines;
    bool linesDraw = true;
    int pushes = 0;
    int triangulations = 0;
    std::vector<_Dpt3d> triangulated;   // the points of the last triangulation
};
inline Shared& shared() {
    static Shared s;
    return s;
}

// The recorders' hook: each line call is kept as a LineCall and drawn in GL's current state
// while linesDraw is set; the matrix pushes are counted.
inline void noteLine(const rec::Call& c) {
    const std::vector<float>& p = c.pts;
    if (c.slot == "devPushMatrix") {
        ++shared().pushes;
        return;
    }
    LineCall l{0, {}, {}};
    GLenum mode = GL_LINES;
    if (c.slot == "devObjLine2") {
        l.slot = 2;
        l.pts = {{p[0], p[1], 0}, {p[2], p[3], 0}};
    } else if (c.slot == "devObjLine3") {
        l.slot = 3;
        l.pts = {{p[0], p[1], p[2]}, {p[3], p[4], p[5]}};
    } else {
        EXPECT_EQ(c.a, 1);   // devObjPolyline2 of float points
        l.slot = 5;
        l.box = {c.box[0], c.box[1], c.box[2], c.box[3]};
        for (size_t i = 0; i + 1 < p.size(); i += 2) l.pts.push_back({p[i], p[i + 1], 0});
        mode = GL_LINE_STRIP;
    }
    shared().lines.push_back(l);
    if (!shared().linesDraw) return;
    glBegin(mode);
    for (const auto& v : l.pts)
        if (l.slot == 3)
            glVertex3fv(v.data());
        else
            glVertex2f(v[0], v[1]);
    glEnd();
}

// A fan over the points as the host would triangulate a convex loop.
inline i32 fanTriangulate(const _Dpt3d* pts, i32 n, i32** index, i32* count) {
    ++shared().triangulations;
    shared().triangulated.assign(pts, pts + n);
    if (n < 3 || LuMemAlloc(sizeof(i32) * 3 * (n - 2), index)) return 1;
    for (i32 i = 1; i + 1 < n; ++i) {
        (*index)[3 * (i - 1)] = 0;
        (*index)[3 * (i - 1) + 1] = i;
        (*index)[3 * (i - 1) + 2] = i + 1;
    }
    *count = 3 * (n - 2);
    return 0;
}

// The screen fixture at 100 x 100 pixels with the object-space line entries and the matrix
// push above in the device table.
class ScreenTest : public screentest::ScreenGl {
protected:
    static constexpr int kW = 100, kH = 100;

    ScreenTest() : ScreenGl(kW, kW) {}

    void SetUp() override {
        ScreenGl::SetUp();
        shared() = Shared{};
        rec::reset();
        rec::install<0>(dev(), {"devPushMatrix", "devObjLine2", "devObjLine3", "devObjPolyline2"});
        rec::onCall() = noteLine;
        setScale(1.0f);
        glColor3ub(255, 255, 255);
    }
    void TearDown() override {
        LuMemFailAfter(-1);
        glFontClear();
        diMatZero();
        rec::reset();
        ScreenGl::TearDown();
    }

    DspDevTable& dev() const { return QmDispPubVars::get()->dev.dev; }

    // View 0 fills the window at `scale` pixels per unit, centred on the origin.
    void setScale(float scale) {
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->win->width = kW;
        pv->win->height = kH;
        diInitVuWin(pv->win, 0, kW / scale);
        pv->win->views[0].visible = 1;
        pv->curVu = &pv->win->views[0];
        diViewSetPipe();
        diGLDevViewSetup();
    }

    // Window pixel (GL rows, bottom up) of an object point at scale s: the view centre sits
    // on the window's middle.
    static double winX(double x, double s) { return kW / 2.0 + x * s; }
    static double winY(double y, double s) { return kH / 2.0 + y * s; }

    static bool lit(const Rgba& c) { return c.r > 100 || c.g > 100 || c.b > 100; }
    // Lit pixels of the whole window as (column, row) pairs.
    std::vector<std::array<int, 2>> litPixels() const {
        std::vector<std::array<int, 2>> out;
        const auto px = pixels();
        for (int r = 0; r < kH; ++r)
            for (int c = 0; c < kW; ++c)
                if (lit(px[r * kW + c])) out.push_back({c, r});
        return out;
    }
    int litIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (const auto& p : litPixels()) n += p[0] >= x0 && p[0] <= x1 && p[1] >= y0 && p[1] <= y1;
        return n;
    }
};

// The window positions of the vertices GL receives while `draw` runs, from feedback mode:
// a line strip comes back as its segments, each joined to the one before.
template <class F>
std::vector<std::array<float, 2>> feedbackVertices(F draw) {
    std::vector<GLfloat> buf(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_2D, buf.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<std::array<float, 2>> out;
    for (GLint i = 0; i < n;) {
        const GLenum token = static_cast<GLenum>(buf[i++]);
        if (token == GL_LINE_RESET_TOKEN || token == GL_LINE_TOKEN) {
            const std::array<float, 2> a{buf[i], buf[i + 1]}, b{buf[i + 2], buf[i + 3]};
            if (token == GL_LINE_RESET_TOKEN || out.empty() || out.back() != a) out.push_back(a);
            out.push_back(b);
            i += 4;
        } else if (token == GL_POINT_TOKEN) {
            out.push_back({buf[i], buf[i + 1]});
            i += 2;
        } else if (token == GL_POLYGON_TOKEN) {
            const int k = static_cast<int>(buf[i++]);
            for (int j = 0; j < k; ++j) out.push_back({buf[i + 2 * j], buf[i + 2 * j + 1]});
            i += 2 * k;
        } else {
            ADD_FAILURE() << "feedback token " << token;
            break;
        }
    }
    return out;
}

}  // namespace arcstest
