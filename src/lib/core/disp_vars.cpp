// Life cycle of the public and private display variables.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/lights_init.h"
#include "disp/LayerManager.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "QM/OSR/RenderTexture.h"

QmDispPubVars::QmDispPubVars() = default;

// Does not call freeOwned: the window record and grow buffers are released by appExit or docExit.
QmDispPubVars::~QmDispPubVars() = default;

// Copies member by member, so a new member must be added here as well or copies will miss it.
QmDispPubVars& QmDispPubVars::operator=(const QmDispPubVars& o) {
    if (this == &o) return *this;
    frame = o.frame;
    osr = o.osr;
    app = o.app;
    dev = o.dev;
    // Only the pointer is copied, so both sets then refer to one window record, which must be
    // freed through just one of them.
    win = o.win;
    winWord = o.winWord;
    curVu = o.curVu;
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
    std::memcpy(wireColorF, o.wireColorF, sizeof wireColorF);
    overrideColor = o.overrideColor;
    overrideWidth = o.overrideWidth;
    imageWidth = o.imageWidth;
    imageHeight = o.imageHeight;
    solidDrawing = o.solidDrawing;
    screenOff = o.screenOff;
    edgeColorFromHost = o.edgeColorFromHost;
    sect = o.sect;
    grow = o.grow;
    lim = o.lim;
    trans = o.trans;
    analz = o.analz;
    fastEcho = o.fastEcho;
    dyn = o.dyn;   // leaves this environment's section as it is
    textScale = o.textScale;
    plotWords[0] = o.plotWords[0];
    plotWords[1] = o.plotWords[1];
    reserved = o.reserved;
    plnHi = o.plnHi;
    std::memcpy(hostWords, o.hostWords, sizeof hostWords);
    return *this;
}

// Gives every setting its starting value for the application. The grow buffers are not reset but
// only allocated where absent.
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
    // Must follow initDspWin, since the current view points into the window record; without a
    // record there is no view.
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
    wireColorF[0] = wireColorF[1] = wireColorF[2] = 0.0f;
    overrideColor = overrideWidth = 0;
    imageWidth = 1280;
    imageHeight = 1024;
    solidDrawing = 0;
    screenOff = 0;
    edgeColorFromHost = 0;
    initSectPlanes();
    allocGrowBufs();
    lim = DspLimitVars{};
    trans = DspTransVars{};
    analz = DspAnalzVars{};
    fastEcho = DspEchoVars{};
    textScale = 1.0f;
    plotWords[0] = plotWords[1] = 0;
    hostWords[0] = hostWords[1] = hostWords[2] = 0;
    LgAltClipMethod = 0;
}

void QmDispPubVars::appExit() { freeOwned(); }

// Rebuilds what docExit released and resets the host functions, section count and text scale.
// Device, pass and drawing settings carry over from one document to the next.
void QmDispPubVars::docInit() {
    diAppFuncDefaults(&app);
    initDspWin();
    curVu = win ? &win->views[0] : nullptr;
    initSectPlanes();
    allocGrowBufs();
    textScale = 1.0f;
}

void QmDispPubVars::docExit() {
    curVu = nullptr;
    freeOwned();
}

// Only the count is cleared; whatever the plane entries hold is out of use from then on.
void QmDispPubVars::initSectPlanes() { sect.count = 0; }

void QmDispPubVars::allocGrowBufs() {
    // A copy may carry a capacity without its buffer: the capacity is only kept with a buffer.
    if (!grow.pts) {
        // Room for kGrowBufInitial pairs of floats, zero-filled. The capacity counts pairs, not
        // floats or bytes.
        grow.pts = static_cast<float*>(std::calloc(kGrowBufInitial, 2 * sizeof(float)));
        // A failed allocation leaves capacity 0, so capacity and buffer always agree.
        grow.ptsCap = grow.pts ? kGrowBufInitial : 0;
    }
    if (!grow.buf2) {
        grow.buf2 = std::calloc(kGrowBufInitial, 8);
        grow.buf2Cap = grow.buf2 ? kGrowBufInitial : 0;
    }
}

// Clears each pointer and capacity after freeing, so a docExit followed by appExit frees nothing
// twice and docInit can allocate again.
void QmDispPubVars::freeOwned() {
    std::free(win);
    win = nullptr;
    // The view lay inside the window record just freed.
    curVu = nullptr;
    std::free(grow.pts);
    grow.pts = nullptr;
    grow.ptsCap = 0;
    std::free(grow.buf2);
    grow.buf2 = nullptr;
    grow.buf2Cap = 0;
}

// ---------------------------------------------------------------------------------------------

QmDispPriVars::QmDispPriVars() = default;

// The layer manager has to release its contents before it is deleted. Render targets are not
// deleted here; that is the work of docExit.
QmDispPriVars::~QmDispPriVars() {
    if (layerMgr) {
        layerMgr->release();
        delete layerMgr;
    }
}

QmDispPriVars& QmDispPriVars::operator=(const QmDispPriVars& o) {
    if (this == &o) return *this;
    head0 = o.head0;
    symbolScale = o.symbolScale;
    std::memcpy(headWords, o.headWords, sizeof headWords);
    std::memcpy(hist, o.hist, sizeof hist);
    vuWord = o.vuWord;
    glAttF = o.glAttF;
    glAttI = o.glAttI;
    // The render targets and the layer manager are owned: a copy sharing them would
    // delete them twice, so each set keeps its own.
    return *this;
}

// A move is carried out as a copy, so the source keeps its render targets and layer manager.
QmDispPriVars& QmDispPriVars::operator=(QmDispPriVars&& o) noexcept {
    *this = static_cast<const QmDispPriVars&>(o);
    return *this;
}

// Sets the render target pointers to null without deleting anything, so a set that already holds
// targets must go through docExit first.
void QmDispPriVars::appInit() {
    head0 = 0;
    symbolScale = 1.0;
    headWords[0] = headWords[1] = headWords[2] = 0;
    std::memset(hist, 0, sizeof hist);
    for (auto& row : rtEcho)
        for (auto& p : row) p = nullptr;
    vuWord = -1;
    dropShadow = nullptr;
    glAttF = 1.0f;
    glAttI = 0;
    depth[0] = depth[1] = nullptr;
}

// Deletes the echo, drop shadow and depth targets and nulls their pointers, which makes a second
// call harmless. The layer manager stays until the destructor.
void QmDispPriVars::docExit() {
    for (auto& row : rtEcho)
        for (auto& p : row) {
            // Deleting a null pointer does nothing, so unused slots need no test.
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
