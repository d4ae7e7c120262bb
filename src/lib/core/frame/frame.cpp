// Redraw entries and redraw suspension.
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/dbuf.h"
#include "disp/devices.h"
#include "disp/frame.h"
#include "disp/glstate.h"
#include "norx_core.h"

namespace {
i32 gSuspend = 0;

bool noDisplay() { return *LgDspPtrs.dspNoDisplay != 0; }

// The tests every redraw entry makes first. A request while a frame runs only asks the
// running frame to stop early.
bool refused(bool testNoDisplay) {
    if (gSuspend) return true;
    if (testNoDisplay && noDisplay()) return true;
    if (QmDispPubVars::get()->frame.drawing) {
        LgEscapeFlag = 1;
        return true;
    }
    // The frame starts its own escape check: an escape asked of an earlier frame is done with.
    LgEscapeFlag = 0;
    return false;
}

bool onScreen() { return QmDispPubVars::get()->dev.devCode == kDspDevScreen; }

void pushHook(bool testSkip) {
    if (onScreen() && !(testSkip && LgSkipPushEscaper) && LgDspPtrs.dspPushEscape) LgDspPtrs.dspPushEscape(0);
}

void popHook(bool testSkip) {
    if (onScreen() && !(testSkip && LgSkipPushEscaper) && LgDspPtrs.dspPopEscape) LgDspPtrs.dspPopEscape();
}

i32 runFrame() {
    LuTimeval t{};
    diFrameBegin(&t);
    i32 r = diFrameDraw(0);
    diFrameEnd(&t);
    return r;
}

i32 drawViews(bool testNoDisplay) {
    if (refused(testNoDisplay)) return 0;
    pushHook(true);
    diEnterDraw();
    i32 r = runFrame();
    diLeaveDraw();
    popHook(true);
    return r;
}

// Runs f with the widget word cleared.
template <class F>
i32 withoutWidget(F f) {
    DspFrameVars& fr = QmDispPubVars::get()->frame;
    i32 widget = fr.widget;
    fr.widget = 0;
    i32 r = f();
    // The host may have switched environments inside the frame; restore where we cleared.
    fr.widget = widget;
    return r;
}
}  // namespace

i32 diDrawWorld() { return drawViews(true); }

i32 diDrawEachVu() { return drawViews(false); }

i32 diDrawActVuNoDblBuff() {
    if (refused(true)) return 0;
    return withoutWidget([] {
        pushHook(false);
        i32 r = runFrame();
        popHook(false);
        return r;
    });
}

i32 diRedrawActVuDblBuff(i32) {
    if (refused(true)) return 0;
    diDblBufferSwitch(1, 1, 0, 0, 0, 0);
    i32 r = runFrame();
    diDblBufferSwitch(0, 0, 0, 0, 0, 0);
    return r;
}

i32 diRedrawActVuNoWidget() {
    return withoutWidget([] { return diRedrawActVuDblBuff(0); });
}

void LuRedrawState(i32 resume) {
    if (!resume)
        ++gSuspend;
    else if (gSuspend > 0)
        --gSuspend;
}

bool LuRedrawStateGet() { return gSuspend == 0; }
