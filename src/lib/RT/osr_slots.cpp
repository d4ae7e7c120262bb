// The two save slots of off-screen rendering: what a render changes of the display state is
// saved before and put back after.
#include "RT/osr_internal.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/offscreen.h"
#include "norx_core.h"

namespace {
// Two copies of the display state let an off-screen render change the window and its views and
// then put them back. diOSRInit and diOSRReset use the first copy for the inner bracket,
// diOSRInit2 and diOSRReset2 the second for the outer one.
OsrSlot gSlots[2];

void save(OsrSlot& s) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (pub->win) s.win = *pub->win;
    s.curVu = pub->win && pub->curVu ? static_cast<i32>(pub->curVu - pub->win->views) : 0;
    if (pub->curVu) s.cur = *pub->curVu;
    s.escapeDisable = LgEscapeDisable;
    s.drawNoEscape = pub->osr.drawNoEscape;
    s.saved = true;
    // Set after saving: in nested brackets the inner slot stores these 1s, so the earlier values
    // return only with the outer reset.
    LgEscapeDisable = 1;
    pub->osr.drawNoEscape = 1;
    pub->osr.active = 1;
    pub->gldev.imageFrame = 0;
}

void restore(OsrSlot& s) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (!s.saved) return;
    if (pub->win) {
        *pub->win = s.win;
        pub->curVu = &pub->win->views[s.curVu];
        *pub->curVu = s.cur;
    }
    // Must follow the copies above, as the pipe is built from the current view.
    diViewSetPipe();
    if (pub->dev.dev.devSetView) pub->dev.dev.devSetView();
    pub->osr.active = 0;
    LgEscapeDisable = s.escapeDisable;
    pub->osr.drawNoEscape = s.drawNoEscape;
}
}  // namespace

OsrSlot& diOSRSlot(int n) { return gSlots[n == 2 ? 1 : 0]; }

// An index outside the view array falls back to view 0.
const DviewRec& diOSRSavedView(i32 i) { return gSlots[0].win.views[i >= 0 && i < kMaxViews ? i : 0]; }

i32 diOSRInit() {
    save(gSlots[0]);
    return 0;
}

i32 diOSRInit2() {
    save(gSlots[1]);
    return 0;
}

i32 diOSRReset() {
    restore(gSlots[0]);
    return 0;
}

i32 diOSRReset2() {
    restore(gSlots[1]);
    return 0;
}

i32 diOSRSavedWidth() { return gSlots[0].win.width; }
i32 diOSRSavedHeight() { return gSlots[0].win.height; }
