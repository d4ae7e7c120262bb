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

QmDispPubVars& QmDispPubVars::operator=(const QmDispPubVars& o) {
    if (this == &o) return *this;
    frame = o.frame;
    osr = o.osr;
    app = o.app;
    dev = o.dev;
    // The window record and the grow buffers stay owned by this set: sharing them would
    // free them twice. The window record takes the other's contents when both exist.
    if (win && o.win) {
        *win = *o.win;
        curVu = o.curVu ? &win->views[o.curVu - o.win->views] : nullptr;
    } else if (!win) {
        curVu = nullptr;
    }
    winWord = o.winWord;
    mat = o.mat;
    std::memcpy(byteTable, o.byteTable, sizeof byteTable);
    proj = o.proj;
    std::memcpy(lights, o.lights, sizeof lights);
    drawMode = o.drawMode;
    pick = o.pick;
    gldev = o.gldev;
    pass = o.pass;
    screen = o.screen;
    dbuf = o.dbuf;
    face = o.face;
    faceDispMode = o.faceDispMode;
    hostRedraw = o.hostRedraw;
    std::memcpy(wireColorF, o.wireColorF, sizeof wireColorF);
    overrideColor = o.overrideColor;
    overrideWidth = o.overrideWidth;
    imageWidth = o.imageWidth;
    imageHeight = o.imageHeight;
    solidDrawing = o.solidDrawing;
    solidSoftware = o.solidSoftware;
    screenOff = o.screenOff;
    stripSkip = o.stripSkip;
    edgeColorFromHost = o.edgeColorFromHost;
    sect = o.sect;
    // A set without buffers takes the capacities docInit will allocate with.
    if (!grow.pts) grow.ptsCap = o.grow.ptsCap;
    if (!grow.buf2) grow.buf2Cap = o.grow.buf2Cap;
    lim = o.lim;
    trans = o.trans;
    analz = o.analz;
    fastEcho = o.fastEcho;
    echo = o.echo;
    dyn = o.dyn;   // leaves this environment's section as it is
    textScale = o.textScale;
    plotWords[0] = o.plotWords[0];
    plotWords[1] = o.plotWords[1];
    plot = o.plot;
    reserved = o.reserved;
    plnHi = o.plnHi;
    std::memcpy(hostWords, o.hostWords, sizeof hostWords);
    return *this;
}

void QmDispPubVars::appInit() {
    frame = DspFrameVars{};
    osr = DspOsrVars{};
    diAppFuncDefaults(&app);
    dev.drawSpace = -1;
    dev.devCode = -1;
    diInqDevSpace(dev.devSpaces);
    initDspDev();
    initDspEnt();
    initDspWin();
    winWord = 1;
    curVu = win ? &win->views[0] : nullptr;
    mat = DspMatVars{};
    std::memset(byteTable, 0, sizeof byteTable);
    proj = DspProjVars{};
    dspLightsInit(lights);
    drawMode = 1;
    pick = DspPickVars{};
    gldev = DspGlDevVars{};
    pass = DspPassVars{};
    screen = DspScreenVars{};
    dbuf = DspDbufVars{};
    face = DspFaceVars{};
    faceDispMode = 4;
    hostRedraw = 0;
    wireColorF[0] = wireColorF[1] = wireColorF[2] = 0.0f;
    overrideColor = overrideWidth = 0;
    imageWidth = 1280;
    imageHeight = 1024;
    solidDrawing = 0;
    solidSoftware = 0;
    screenOff = 0;
    stripSkip = 0;
    edgeColorFromHost = 0;
    initSectPlanes();
    allocGrowBufs(kGrowBufInitial);
    lim = DspLimitVars{};
    trans = DspTransVars{};
    analz = DspAnalzVars{};
    fastEcho = DspEchoVars{};
    echo = DspEchoGfxVars{};
    textScale = 1.0f;
    plotWords[0] = plotWords[1] = 0;
    plot = DspPlotVars{};
    hostWords[0] = hostWords[1] = hostWords[2] = 0;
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

QmDispPriVars::~QmDispPriVars() {
    delete layerMgr;
}

QmDispPriVars& QmDispPriVars::operator=(const QmDispPriVars& o) {
    if (this == &o) return *this;
    head0 = o.head0;
    symbolScale = o.symbolScale;
    std::memcpy(headWords, o.headWords, sizeof headWords);
    std::memcpy(hist, o.hist, sizeof hist);
    vuWord = o.vuWord;
    refPntSet = o.refPntSet;
    glAttF = o.glAttF;
    glAttI = o.glAttI;
    gl = o.gl;
    // The render targets and the layer manager are owned: a copy sharing them would
    // delete them twice, so each set keeps its own.
    return *this;
}

QmDispPriVars& QmDispPriVars::operator=(QmDispPriVars&& o) noexcept {
    if (this == &o) return *this;
    *this = static_cast<const QmDispPriVars&>(o);
    takeTargets(o);
    return *this;
}

void QmDispPriVars::takeTargets(QmDispPriVars& o) {
    deleteTargets();
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 6; ++i) std::swap(rtEcho[r][i], o.rtEcho[r][i]);
    std::swap(dropShadow, o.dropShadow);
    std::swap(depth[0], o.depth[0]);
    std::swap(depth[1], o.depth[1]);
    delete layerMgr;
    layerMgr = nullptr;
    std::swap(layerMgr, o.layerMgr);
}

void QmDispPriVars::appInit() {
    head0 = 0;
    symbolScale = 1.0;
    headWords[0] = headWords[1] = headWords[2] = 0;
    std::memset(hist, 0, sizeof hist);
    for (auto& row : rtEcho)
        for (auto& p : row) p = nullptr;
    vuWord = -1;
    refPntSet = 0;
    dropShadow = nullptr;
    glAttF = 1.0f;
    glAttI = 0;
    gl = DspGlPriVars{};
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
