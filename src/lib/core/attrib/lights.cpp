// The eight lights of the display state, the eye-light rule, the default sets and the
// temporary eye light.
#include "disp/lights.h"

#include <cstring>

#include "core/disp_err.h"
#include "core/attrib/lights_init.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"

namespace {

constexpr u8 kEyeLight = 5;
constexpr u8 kEyeDirectional = 6;

struct DefaultLight {
    u32 set;
    i32 index;
    u8 kind;
    float intensity;
    float dir[3];
};

// Any set not listed writes the eye light of the last row.
constexpr DefaultLight kDefaults[] = {
    {1, 1, kEyeDirectional, 0.94f, {0.581f, 0.606f, -0.542f}},
    {1, 2, kEyeDirectional, 0.88f, {-0.516f, -0.583f, -0.626f}},
    {2, 1, kEyeDirectional, 0.94f, {-0.052f, -0.754f, -0.654f}},
    {2, 2, kEyeDirectional, 0.899f, {0.633f, 0.755f, -0.169f}},
    {2, 3, kEyeDirectional, 0.32f, {-0.747f, 0.572f, -0.338f}},
};
constexpr DefaultLight kOtherSet = {0, 0, kEyeLight, 1.0f, {0.0f, 0.0f, -1.0f}};

DlightRec makeLight(u8 kind, float intensity, const float* dir) {
    DlightRec L;
    std::memset(&L, 0, sizeof L);
    L.on = 1;
    L.kind = kind;
    const _Dcolor& c = LgColorEnv.colors[kClrLight];
    L.color[0] = c.r;
    L.color[1] = c.g;
    L.color[2] = c.b;
    L.intensity = intensity;
    L.attConst = 1.0f;
    std::memcpy(L.dir, dir, sizeof L.dir);
    return L;
}

// Writes the rows of one set into lights; send says whether the device hears of each.
void writeSet(DlightRec* lights, u32 set, bool send) {
    bool any = false;
    for (const DefaultLight& d : kDefaults) {
        if (d.set != set) continue;
        any = true;
        lights[d.index] = makeLight(d.kind, d.intensity, d.dir);
        if (send) QmDispPubVars::get()->dev.dev.devSetLight(d.index, &lights[d.index]);
    }
    if (!any) {
        lights[kOtherSet.index] = makeLight(kOtherSet.kind, kOtherSet.intensity, kOtherSet.dir);
        if (send) QmDispPubVars::get()->dev.dev.devSetLight(kOtherSet.index, &lights[kOtherSet.index]);
    }
}

// Temporary eye light, shared by every environment.
i32 gTmpState = 0;    // 1 while on, -1 after it was switched off
i32 gTmpIndex = -1;

DlightRec* lights() { return QmDispPubVars::get()->lights; }

i32 sendLight(i32 i, const DlightRec* L) { return QmDispPubVars::get()->dev.dev.devSetLight(i, L); }

}  // namespace

void dspLightsInit(DlightRec* L) {
    std::memset(L, 0, sizeof(DlightRec) * kMaxLights);
    writeSet(L, 2, false);
}

i32 diSetLite(u32 i, const DlightRec* rec) {
    if (i > 7) {
        dspErr(150);
        return 1;
    }
    DlightRec* L = lights();
    L[i] = *rec;
    diUpdEyeLite();
    // The stored copy, so that the device never shows an eye light the rule switched off.
    sendLight(static_cast<i32>(i), &L[i]);
    return 0;
}

i32 diSwLite(u32 i, u8 on) {
    if (i > 7) {
        dspErr(150);
        return 1;
    }
    DlightRec* L = lights();
    L[i].on = on;
    diUpdEyeLite();
    sendLight(static_cast<i32>(i), &L[i]);
    return 0;
}

i32 diResetLites() {
    DlightRec* L = lights();
    for (i32 i = 0; i < kMaxLights; ++i) sendLight(i, &L[i]);
    return 0;
}

i32 diUpdEyeLite() {
    DlightRec* L = lights();
    bool found = false;
    for (i32 i = 0; i < kMaxLights; ++i) {
        if (L[i].kind != kEyeLight || !L[i].on) continue;
        if (found) L[i].on = 0;
        found = true;
    }
    return 0;
}

i32 diLiteDefaultSet(u32 set) {
    writeSet(lights(), set, true);
    return 0;
}

i32 diEyeLiteTmp(i32 on) {
    DlightRec* L = lights();
    if (on) {
        // A switch-off leaves the state at -1; a later switch-on may take the slot again.
        if (gTmpState == 1) return 0;
        for (i32 i = 0; i < kMaxLights; ++i) {
            if (L[i].kind != kEyeLight) continue;
            gTmpIndex = i;
            if (L[i].on) return 0;   // an eye light is already on
        }
        if (gTmpIndex < 0 || gTmpIndex > 6) gTmpIndex = 6;
        const float dir[3] = {0.0f, 0.0f, -1.0f};
        DlightRec tmp = makeLight(kEyeLight, 1.0f, dir);
        sendLight(gTmpIndex, &tmp);
        gTmpState = 1;
        L[gTmpIndex].on = 0;
        return 1;
    }
    if (gTmpState == 0 || gTmpIndex < 0) return 0;
    L[gTmpIndex].on = 0;
    sendLight(gTmpIndex, &L[gTmpIndex]);
    gTmpState = -1;
    return 1;
}

// For tests: the temporary eye light as at load.
void dspEyeLiteTmpReset() {
    gTmpState = 0;
    gTmpIndex = -1;
}
