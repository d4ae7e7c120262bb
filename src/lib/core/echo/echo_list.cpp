// The echo list: up to three host echoes, each with its erase and redraw callbacks and an
// off count that lets the off/resume brackets nest.
#include "core/disp_err.h"
#include "core/echo/echo_internal.h"
#include "disp/QmDispVars.h"
#include "disp/echo.h"

namespace {

i32 gEchoDisabled = 0;   // shared by all environments

DechoSlot* slots() { return QmDispPubVars::get()->echo.slots; }

// Echoes live on the screen only: while another device was installed last, the brackets
// have nothing to take off or put back.
bool echoIdle() { return gEchoDisabled || QmDispPubVars::get()->dev.dev.kind != 0; }

void eraseOnce(DechoSlot& s) {
    if (!s.erase) return;
    if (s.offCount < 1) s.erase();
    ++s.offCount;
}

}  // namespace

i32 diEchoInitList() {
    for (int i = 0; i < kEchoSlots; ++i) slots()[i] = DechoSlot{};
    return 0;
}

i32 diEchoLog(DechoFn erase, DechoFn redraw, i32* slot) {
    if (slot) *slot = -1;
    DechoSlot* s = slots();
    for (int i = 0; i < kEchoSlots; ++i) {
        if (s[i].erase) continue;
        s[i].offCount = 0;
        s[i].erase = erase;
        s[i].redraw = redraw;
        if (slot) *slot = i;
        return 0;
    }
    dspErr(173);
    return 1;
}

i32 diEchoRm(u32 slot) {
    if (slot >= static_cast<u32>(kEchoSlots)) {
        dspErr(174);
        return 1;
    }
    slots()[slot] = DechoSlot{};
    return 0;
}

i32 diEchoOff() {
    if (echoIdle()) return 0;
    DechoSlot* s = slots();
    for (int i = 0; i < kEchoSlots; ++i) eraseOnce(s[i]);
    return 0;
}

i32 diEchoResume() {
    if (echoIdle()) return 0;
    DechoSlot* s = slots();
    for (int i = 0; i < kEchoSlots; ++i) {
        if (!s[i].redraw || s[i].offCount <= 0) continue;
        if (--s[i].offCount < 1) s[i].redraw();
    }
    return 0;
}

// Guarded like diEchoOff and diEchoResume, so that the off counts move only while the screen
// is installed and stay balanced across a change of device.
i32 diEchoEnd(u32 slot) {
    if (gEchoDisabled) return 0;
    if (slot >= static_cast<u32>(kEchoSlots)) {
        dspErr(174);
        return 1;
    }
    if (echoIdle()) return 0;
    eraseOnce(slots()[slot]);
    return 0;
}

i32 diEchoDisable() {
    gEchoDisabled = 1;
    return 0;
}

i32 diEchoEnable() {
    gEchoDisabled = 0;
    return 0;
}
