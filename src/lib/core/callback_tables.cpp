// Defaults of the global callback tables.
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "norx_core.h"

// Entries are either hooks or pointers to option values, and both kinds get their defaults from
// diSetAppDefaults.
DspPtrs LgDspPtrs;

namespace {
i32 setupNone() { return 0; }
i32 setupStride(i32) { return 0; }
i32 setupText(i32, i32) { return 0; }
i32 lightingNone(i32) { return 0; }
i32 faceNone() { return 0; }

// A new escape check starts from a lowered flag: a redraw refused during the previous
// frame must not keep the next frame's post-draw hooks from running.
void escStart() { LgEscapeFlag = 0; }
int escCheck() { return 0; }
void escEnd() {}
int escCount() { return 0; }

// For a hook entry the default is the function its own type supplies.
template <class Hook>
void reset(Hook& h) {
    h = Hook::fallback();
}

// For an option entry the value goes into the type's fallback storage and the entry is then
// pointed at it. A second call therefore also undoes a value that was changed through the pointer.
template <class Opt, class T>
void reset(Opt& o, T value) {
    *Opt::fallback() = value;
    o = Opt::fallback();
}
}  // namespace

// Overwrites the entries it lists along with the setup, utility and escape functions, so a host
// must install its own after this call, not before.
void diSetAppDefaults() {
    DspPtrs& p = LgDspPtrs;
    reset(p.dspMessage);
    reset(p.dspStatusMsg);
    reset(p.dspOptionQuery);
    reset(p.dspEchoTexQuery);
    reset(p.dspAnalysisQuery);
    reset(p.dspViewModified);
    reset(p.dspModelLimits);
    reset(p.dspZoomMode);
    reset(p.dspExportQuery);
    reset(p.dspStdViewQuery);
    reset(p.dspHiliteQuery);
    reset(p.dspImageFillQuery);
    reset(p.dspColorHook);
    reset(p.dspAlignColor);
    reset(p.dspTriangulatePolygon);
    reset(p.dspEpsQuery);
    reset(p.dspEmfQuery);
    reset(p.dspEmfBuffers);
    reset(p.dspConfigQuery);
    reset(p.dspHostImageTest);
    reset(p.dspHostImageRead);
    reset(p.dspHostImageSize);
    reset(p.dspHostImageArray);
    reset(p.dspMaterialName);
    reset(p.dspPushEscape);
    reset(p.dspPopEscape);
    reset(p.dspModelBox);
    reset(p.dspWirePixels);
    reset(p.dspDisplayTolerance);
    reset(p.dspFrameColor);

    reset(p.dspTolCheckFlag, u8{0});
    reset(p.dspHostMode, 0);
    reset(p.dspHiliteStyle, 0);
    reset(p.dspShaderMode, 0);
    reset(p.dspOverrideFlag, 0);
    reset(p.dspSpare35, 0);
    reset(p.dspAlignFlag, 0);
    reset(p.dspAllTransparent, 0);
    reset(p.dspSpare38, 1);
    reset(p.dspAlignColorIndex, 99);
    reset(p.dspNoDisplay, 0);
    reset(p.dspKeyColoring, 1);
    reset(p.dspKeyColor, 8);
    reset(p.dspKeyWidth, 1);
    reset(p.dspKeyStyle, 2);
    reset(p.dspLodTolerance, 1.0);
    // Value initialisation zeroes the whole record, so only the fields that differ from 0 are set.
    DfaceDspAt face{};
    face.shininess = 1;
    face.transparency = 80;
    face.diffuse = 100;
    reset(p.dspOverrideFace, face);
    _Dmatrix3 base{};
    // The flag and the matrix elements are both set, so a reader of either one sees the identity.
    base.ident = 1;
    base.m[0][0] = base.m[1][1] = base.m[2][2] = 1.0;
    reset(p.dspStdViewBase, base);

    // The initialisers are positional: their order must follow the member order of DspSetupTable.
    LgDspSetup = DspSetupTable{setupNone, setupNone, setupNone, setupStride,
                               setupStride, setupStride, setupText, setupNone};
    LgDspUtil = DspUtilTable{lightingNone, faceNone};

    LuEscStart = escStart;
    LuEscCheck = escCheck;
    LuEscEnd = escEnd;
    LuEscCnt = escCount;
}
