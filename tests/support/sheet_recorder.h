// The recording device, keeping what the sheet frame and the view border draw, over a view whose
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
#include "recorder.h"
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

// What a call of the recording device leaves in calls(), under the sheet tests' names.
inline void noteCall(const ::rec::Call& c) {
    const std::string& s = c.slot;
    if (s == "devSetAttrib") calls().push_back({"attrib", {}, ""});
    else if (s == "devPolyline2") calls().push_back({"polyline2", c.pts, ""});
    else if (s == "devLine2") calls().push_back({"line2", c.pts, ""});
    else if (s == "devText2") calls().push_back({"text2", c.pts, c.text});
    else if (s == "devLineDev" || s == "devPolylineDev")
        calls().push_back({s == "devLineDev" ? "lineDev" : "polylineDev", std::vector<float>(c.v.begin(), c.v.end()), ""});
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
        ::rec::reset();
        ::rec::install<0>(pv->dev.dev,
                          {"devSetAttrib", "devPolyline2", "devLine2", "devText2", "devLineDev", "devPolylineDev"});
        ::rec::onCall() = noteCall;
        LgPlotParam = DplotParam{};
        calls().clear();
        log_.clear();
    }
    void TearDown() override {
        QmDispPubVars* pv = QmDispPubVars::get();
        pv->dev.dev = savedDev_;
        ::rec::reset();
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
