// The display state of one display environment: the public and the private display
// variables. Every part of the library reaches the current environment's sets through
// QmDispPubVars::get() and QmDispPriVars::get().
#pragma once

#include "disp/api.h"
#include "disp/records.h"
#include "disp/DynSection.h"
#include "disp/PlnHiAnalyz.h"
#include "disp/vars/analz_vars.h"
#include "disp/vars/app_vars.h"
#include "disp/vars/dbuf_vars.h"
#include "disp/vars/dev_vars.h"
#include "disp/vars/echo_graphics_vars.h"
#include "disp/vars/echo_vars.h"
#include "disp/vars/face_draw_vars.h"
#include "disp/vars/face_vars.h"
#include "disp/vars/frame_vars.h"
#include "disp/vars/gldev_vars.h"
#include "disp/vars/grow_vars.h"
#include "disp/vars/hist_vars.h"
#include "disp/vars/limit_vars.h"
#include "disp/vars/mat_vars.h"
#include "disp/vars/osr_vars.h"
#include "disp/vars/owned_vars.h"
#include "disp/vars/pass_vars.h"
#include "disp/vars/pick_vars.h"
#include "disp/vars/plot_vars.h"
#include "disp/vars/proj_vars.h"
#include "disp/vars/screen_vars.h"
#include "disp/vars/sect_vars.h"
#include "disp/vars/shdr_vars.h"
#include "disp/vars/trans_vars.h"

constexpr int kByteTableSize = 181;

// Host-reserved words, copied with the environment and read by no part of the library.
struct DspReserved {
    u8 zero0[16] = {};
    double one = 1.0;
    u8 zero1[128] = {};
    u8 color1[4] = {255, 0, 0, 100};
    u8 color2[4] = {100, 100, 0, 255};
    u8 b0 = 0;
    u8 b1[2] = {0, 0};
    u8 b255 = 255;
    i32 ones[5] = {1, 1, 1, 1, 1};
};

class DISP_API QmDispPubVars {
public:
    // The public variables of the named environment; the current one for null or an unknown name.
    static QmDispPubVars* get(const char* docName = nullptr);
    // The public variables of the default environment.
    static QmDispPubVars* gbl();

    QmDispPubVars();
    ~QmDispPubVars();
    // Member by member, each by its own copy rule (the owned members' types carry theirs).
    QmDispPubVars& operator=(const QmDispPubVars& o);
    QmDispPubVars(const QmDispPubVars&) = delete;

    void appInit();
    void appExit();
    void docInit();
    void docExit();

    DspFrameVars frame;
    DspOsrVars osr;
    DspAppBlock app;
    DspDevVars dev;
    DspWinOwner win;              // owned
    i32 winWord = 1;
    DspViewRef curVu{&win};       // the active view's record inside win
    DspMatVars mat;
    u8 byteTable[kByteTableSize] = {};
    DspProjVars proj;
    DlightRec lights[kMaxLights] = {};
    i32 drawMode = 1;
    DspPickVars pick;
    DspGlDevVars gldev;
    DspPassVars pass;
    DspScreenVars screen;
    DspDbufVars dbuf;
    DspFaceVars face;
    DspFaceDrawVars faceDraw;   // what the part-face and face-set draws test
    i32 faceDispMode = kFaceModeShadedDepth;   // face display mode, kFaceMode*
    u8 hostRedraw = 0;            // the host redraws views itself after a zoom
    float wireColorF[3] = {0.0f, 0.0f, 0.0f};   // current wire colour, for the shaders
    i32 overrideColor = 0;        // host: wire colours may come from its frame colour
    i32 overrideWidth = 0;        // host: wires at least 3 pixels wide
    i32 imageWidth = 1280;        // output image size shown by the letterbox frame
    i32 imageHeight = 1024;
    i32 solidDrawing = 0;         // a solid has pushed its placement; the GL matrix stays
    i32 solidSoftware = 0;        // host: solids transform their meshes on the CPU at every level
    i32 screenOff = 0;            // screen-drawing-off flag, set by the host
    i32 stripSkip = 0;            // 1: face strips are left out on devices 9 and 11
    u8 edgeColorFromHost = 0;     // edge colours come from the host's edge-colour callback
    DspSectVars sect;
    DspShdrVars shdr;
    DspGrowBufs grow;
    DspLimitVars lim;
    DspTransVars trans;
    DspAnalzVars analz;
    DspEchoVars fastEcho;
    DspEchoGfxVars echo;
    DynSection dyn;
    float textScale = 1.0f;       // symbol scale of the screen-space utilities
    i32 plotWords[2] = {0, 0};
    DspPlotVars plot;
    DspReserved reserved;
    PlnHiAnalyz plnHi;
    i32 hostWords[3] = {0, 0, 0};

private:
    void initDspDev();
    void initDspEnt();
    void initDspWin();
    void initSectPlanes();
    void allocGrowBufs(i32 cap);   // 0: the stored capacities
    void freeOwned();
    friend void diDspInitTablesFor(QmDispPubVars*);
};

class DISP_API QmDispPriVars {
public:
    static QmDispPriVars* get(const char* docName = nullptr);

    QmDispPriVars();
    ~QmDispPriVars();
    // Member by member; a copy leaves each set its own render targets and layer manager, a
    // move hands them over.
    QmDispPriVars& operator=(const QmDispPriVars& o);
    QmDispPriVars& operator=(QmDispPriVars&& o) noexcept;
    QmDispPriVars(const QmDispPriVars&) = delete;

    void appInit();
    void appExit() {}
    void docInit() {}
    void docExit();
    // Deletes the render-texture echo targets of the environment that get(docName) selects
    // and clears the echo texture words of its public variables.
    static void releaseEchoTargets(const char* docName);

    // head
    i32 head0 = 0;
    double symbolScale = 1.0;
    i32 headWords[3] = {0, 0, 0};
    DspVuHist hist[kMaxViews] = {};
    DspOwnedPtr<QM::OSR::RTColorF> rtEcho[2][6] = {};   // base and tool chains of the render-texture echo
    i32 vuWord = -1;
    i32 refPntSet = 0;            // a view reference point is set
    DspOwnedPtr<QM::OSR::RTColor> dropShadow;
    DspOwnedPtr<LayerManager> layerMgr;
    float glAttF = 1.0f;
    i32 glAttI = 0;
    DspGlPriVars gl;
    DspOwnedPtr<QM::OSR::RTDepth> depth[2] = {};

private:
    void deleteTargets();
};
