// A device that records what the sheet frame and the view border draw, over a view whose
// device and view-plane coordinates meet simply: device (cx + x, cy - y) for plane (x, y).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/echo.h"
#include "disp/module.h"
#include "disp/plot.h"
#include "norx_core.h"
#include "test_env.h"

extern i32 gDispErrId;
extern i32 gDispMsgId;

namespace sheettest {

struct Call {
    std::string slot;
    std::vector<float> v;   // points, or the text's position
    std::string text;
};

inline std::vector<Call>& calls() {
    static std::vector<Call> c;
    return c;
}
inline std::vector<Call> callsOf(const std::string& slot) {
    std::vector<Call> out;
    for (const Call& c : calls())
        if (c.slot == slot) out.push_back(c);
    return out;
}

inline i32 recAttrib(const DwireAt*) {
    calls().push_back({"attrib", {}, ""});
    return 0;
}
inline i32 recPolyline2(i32 n, const float* p) {
    calls().push_back({"polyline2", std::vector<float>(p, p + 2 * n), ""});
    return 0;
}
inline i32 recLine2(const float* a, const float* b) {
    calls().push_back({"line2", {a[0], a[1], b[0], b[1]}, ""});
    return 0;
}
inline i32 recText2(const float* p, const char* t) {
    calls().push_back({"text2", {p[0], p[1]}, t});
    return 0;
}
inline i32 recLineDev(const i32* a, const i32* b) {
    calls().push_back({"lineDev", {float(a[0]), float(a[1]), float(b[0]), float(b[1])}, ""});
    return 0;
}
inline i32 recPolylineDev(i32 n, const i32* p) {
    Call c{"polylineDev", {}, ""};
    for (int i = 0; i < 2 * n; ++i) c.v.push_back(float(p[i]));
    calls().push_back(c);
    return 0;
}

inline const char* msg(int n) { return LuMsg(LuDispMsgID(), n); }

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (gDispErrId == 0) LuErrLoadFile("Disp.ALERT", &gDispErrId);
        if (gDispMsgId == 0) LuMsgLoadFile("Disp.MSG", &gDispMsgId);
        QmDispPubVars* pv = QmDispPubVars::get();
        savedDev_ = pv->dev.dev;
        savedView_ = *pv->curVu;
        savedWin_ = *pv->win;
        DviewRec* v = pv->curVu;
        v->sx = v->sy = 1;
        v->cx = 200;
        v->cy = 150;
        DspDevTable& t = pv->dev.dev;
        t.devSetAttrib = recAttrib;
        t.devPolyline2 = recPolyline2;
        t.devLine2 = recLine2;
        t.devText2 = recText2;
        t.devLineDev = recLineDev;
        t.devPolylineDev = recPolylineDev;
        LgPlotParam = DplotParam{};
        calls().clear();
        log_.clear();
    }
    void TearDown() override {
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->dev.dev = savedDev_;
        *pv->curVu = savedView_;
        *pv->win = savedWin_;
        LgPlotParam = DplotParam{};
    }
    // A 200 x 100 sheet at scale 1.
    static void plainSheet() {
        LgPlotParam.paperWidthMm = 200;
        LgPlotParam.paperHeightMm = 100;
        LgPlotParam.plotScale = 1;
        LgPlotParam.factorX = LgPlotParam.factorY = 1;
    }
    DspDevTable savedDev_;
    DviewRec savedView_;
    DwinRec savedWin_;
    disptest::ErrorLog log_;
};

}  // namespace sheettest
