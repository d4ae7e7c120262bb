// Life cycle of the public and private display variables.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/attrib/lights_init.h"
#include "disp/LayerManager.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "RT/render_targets.h"
#include "norx_core.h"

QmDispPubVars::QmDispPubVars() = default;

QmDispPubVars::~QmDispPubVars() = default;

QmDispPubVars& QmDispPubVars::operator=(const QmDispPubVars& o) = default;

void QmDispPubVars::appInit() {
    // Every member to its declared default; the owned ones stay this set's own.
    const QmDispPubVars fresh;
    *this = fresh;
    diAppFuncDefaults(&app);
    diInqDevSpace(dev.devSpaces);
    initDspDev();
    initDspEnt();
    initDspWin();
    curVu = win ? &win->views[0] : nullptr;
    dspLightsInit(lights);
    initSectPlanes();
    allocGrowBufs(kGrowBufInitial);
    LgAltClipMethod = 0;
}

void QmDispPubVars::appExit() { freeOwned(); }

void QmDispPubVars::docInit() {
    diAppFuncDefaults(&app);
    initDspWin();
    curVu = win ? &win->views[0] : nullptr;
    initSectPlanes();
    allocGrowBufs(0);
    textScale = 1.0f;
}

void QmDispPubVars::docExit() {
    curVu = nullptr;
    freeOwned();
}

void QmDispPubVars::initSectPlanes() { sect.count = 0; }

namespace {
// A buffer of cap entries of 8 bytes, zeroed; the capacity is 0 when it cannot be had.
void allocGrow(void** buf, i32* cap, i32 want) {
    if (*buf) return;
    if (want <= 0) want = kGrowBufInitial;
    *cap = 0;
    if (LuMemAlloc(static_cast<size_t>(want) * 8, buf) != 0) return;
    LuMemZero(*buf, static_cast<size_t>(want) * 8);
    *cap = want;
}
}  // namespace

void QmDispPubVars::allocGrowBufs(i32 cap) {
    void* p = grow.pts;
    allocGrow(&p, &grow.ptsCap, cap ? cap : grow.ptsCap);
    grow.pts = static_cast<float*>(p);
    allocGrow(&grow.buf2, &grow.buf2Cap, cap ? cap : grow.buf2Cap);
}

void QmDispPubVars::freeOwned() {
    std::free(win);
    win = nullptr;
    curVu = nullptr;
    LuMemFree(&grow.pts);
    grow.ptsCap = 0;
    LuMemFree(&grow.buf2);
    grow.buf2Cap = 0;
}

// ---------------------------------------------------------------------------------------------

QmDispPriVars::QmDispPriVars() = default;

QmDispPriVars::~QmDispPriVars() { dspDeleteOwned(layerMgr); }

QmDispPriVars& QmDispPriVars::operator=(const QmDispPriVars& o) = default;

QmDispPriVars& QmDispPriVars::operator=(QmDispPriVars&& o) noexcept = default;

void dspDeleteOwned(QM::OSR::RTColorF* p) { delete p; }

void dspDeleteOwned(QM::OSR::RTColor* p) { delete p; }

void dspDeleteOwned(QM::OSR::RTDepth* p) { delete p; }

void dspDeleteOwned(LayerManager* p) { delete p; }

void QmDispPriVars::appInit() {
    // Every member to its declared default; the layer manager stays, and the render targets
    // are let go of without being deleted.
    const QmDispPriVars fresh;   // copied, not moved: a move would delete what this set owns
    *this = fresh;
    for (auto& row : rtEcho)
        for (auto& p : row) p = nullptr;
    dropShadow = nullptr;
    depth[0] = depth[1] = nullptr;
}

void QmDispPriVars::docExit() { deleteTargets(); }

void QmDispPriVars::releaseEchoTargets(const char* docName) {
    QmDispPriVars* pri = get(docName);
    QmDispPubVars* pub = QmDispPubVars::get(docName);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 6; ++i) {
            delete pri->rtEcho[r][i];
            pri->rtEcho[r][i] = nullptr;
            pub->osr.rtEchoTex[r][i] = 0;
        }
}

void QmDispPriVars::deleteTargets() {
    for (auto& row : rtEcho)
        for (auto& p : row) {
            delete p;
            p = nullptr;
        }
    delete dropShadow;
    dropShadow = nullptr;
    for (auto& d : depth) {
        delete d;
        d = nullptr;
    }
}
