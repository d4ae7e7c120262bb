// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include <cstdint>

#include "disp/api.h"
#include "disp/hook.h"
#include "disp/types.h"
#include "disp/vars/app_vars.h"

// ---------------------------------------------------------------------------------------------
// LgDspPtrs: host callbacks shared by every document (entries 0 to 29) and pointers through
// which the library reads display options the host may redirect to its own variables
// (entries 30 to 47).

// The library's answers while the host has installed nothing.
namespace DspPtrsDefault {
inline i32 text(const char*, i32) { return 0; }
inline i32 query(i32) { return 0; }
inline i32 none() { return 0; }
inline i32 floats(float*) { return 0; }
inline i32 matrix(_Dmatrix3*) { return 0; }
inline i32 colorHook(i32, u8*, u8*, u8*) { return 0; }
inline i32 colorOf(i32, _Dcolor*) { return 0; }
inline i32 triangulate(const _Dpt3d*, i32, i32**, i32*) { return 0; }
inline i32 buffers(void*, void*) { return 0; }
inline i32 path(const char*) { return 0; }
inline i32 imageRead(const char*, void*) { return 1; }
inline i32 imageSize(const char*, i32*, i32*) { return 1; }
inline i32 imageArray(const char*, i32*, i32*, void*) { return 1; }
inline i32 material(i32, void*) { return 1; }
inline void push(i32) {}
inline void pop() {}
inline void box(double*) {}
inline void notify(intptr_t) {}
inline double one() { return 1.0; }
inline _Dcolor black(const void*) { return _Dcolor{0, 0, 0}; }

// Targets of the option pointers until the host stores its own.
inline DISP_API u8 tolCheckFlag = 0;
inline DISP_API i32 hostMode = 0;
inline DISP_API i32 hiliteStyle = 0;
inline DISP_API i32 shaderMode = 0;
inline DISP_API i32 overrideFlag = 0;
inline DISP_API i32 spare35 = 0;
inline DISP_API i32 alignFlag = 0;
inline DISP_API i32 allTransparent = 0;
inline DISP_API i32 spare38 = 1;
inline DISP_API i32 alignColorIndex = 99;
inline DISP_API i32 noDisplay = 0;
inline DISP_API i32 keyColoring = 1;
inline DISP_API i32 keyColor = 8;
inline DISP_API i32 keyWidth = 1;
inline DISP_API i32 keyStyle = 2;
inline DISP_API double lodTolerance = 1.0;
inline DISP_API DfaceDspAt overrideFace = {0, 0, 0, 0, 0, 1, 80, 0, 100, 0, 0, {0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
inline DISP_API _Dmatrix3 stdViewBase = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
}  // namespace DspPtrsDefault

struct DspPtrs {
    Dhook<&DspPtrsDefault::text> dspMessage;                    // 0: (text, 1), one report line
    Dhook<&DspPtrsDefault::text> dspStatusMsg;                  // 1: (text, 1)
    Dhook<&DspPtrsDefault::query> dspOptionQuery;               // 2: (option) -> answer
    Dhook<&DspPtrsDefault::none> dspEchoTexQuery;               // 3
    Dhook<&DspPtrsDefault::query> dspAnalysisQuery;             // 4: (mode 1..11) -> on
    Dhook<&DspPtrsDefault::none> dspViewModified;               // 5
    Dhook<&DspPtrsDefault::floats> dspModelLimits;              // 6: fills six floats
    Dhook<&DspPtrsDefault::none> dspZoomMode;                   // 7
    Dhook<&DspPtrsDefault::none> dspExportQuery;                // 8
    Dhook<&DspPtrsDefault::matrix> dspStdViewQuery;             // 9: fills the view matrix
    Dhook<&DspPtrsDefault::none> dspHiliteQuery;                // 10: nonzero: colours from 29
    Dhook<&DspPtrsDefault::none> dspImageFillQuery;             // 11
    Dhook<&DspPtrsDefault::colorHook> dspColorHook;             // 12: (selector, index, style, width)
    Dhook<&DspPtrsDefault::colorOf> dspAlignColor;              // 13: (value behind 39, out colour)
    Dhook<&DspPtrsDefault::triangulate> dspTriangulatePolygon;  // 14: (points, n, out index, out count)
    Dhook<&DspPtrsDefault::none> dspEpsQuery;                   // 15
    Dhook<&DspPtrsDefault::none> dspEmfQuery;                   // 16
    Dhook<&DspPtrsDefault::buffers> dspEmfBuffers;              // 17: fills two buffers
    Dhook<&DspPtrsDefault::none> dspConfigQuery;                // 18
    Dhook<&DspPtrsDefault::path> dspHostImageTest;              // 19: (path) -> the host reads it
    Dhook<&DspPtrsDefault::imageRead> dspHostImageRead;         // 20: (path, image) -> 0 read
    Dhook<&DspPtrsDefault::imageSize> dspHostImageSize;         // 21: (path, w, h) -> 0 known
    Dhook<&DspPtrsDefault::imageArray> dspHostImageArray;       // 22: (path, w, h, array) -> 0 read
    Dhook<&DspPtrsDefault::material> dspMaterialName;           // 23: (face id, out) -> 0 found
    Dhook<&DspPtrsDefault::push> dspPushEscape;                 // 24: (0) as a screen redraw starts
    Dhook<&DspPtrsDefault::pop> dspPopEscape;                   // 25: as a screen redraw ends
    Dhook<&DspPtrsDefault::box> dspModelBox;                    // 26: fills six doubles
    Dhook<&DspPtrsDefault::notify> dspWirePixels;               // 27
    Dhook<&DspPtrsDefault::one> dspDisplayTolerance;            // 28
    Dhook<&DspPtrsDefault::black> dspFrameColor;                // 29: (scratch or null) -> colour

    Dopt<&DspPtrsDefault::tolCheckFlag> dspTolCheckFlag;        // 30
    Dopt<&DspPtrsDefault::hostMode> dspHostMode;                // 31
    Dopt<&DspPtrsDefault::hiliteStyle> dspHiliteStyle;          // 32
    Dopt<&DspPtrsDefault::shaderMode> dspShaderMode;            // 33
    Dopt<&DspPtrsDefault::overrideFlag> dspOverrideFlag;        // 34
    Dopt<&DspPtrsDefault::spare35> dspSpare35;                  // 35
    Dopt<&DspPtrsDefault::alignFlag> dspAlignFlag;              // 36
    Dopt<&DspPtrsDefault::allTransparent> dspAllTransparent;    // 37
    Dopt<&DspPtrsDefault::spare38> dspSpare38;                  // 38
    Dopt<&DspPtrsDefault::alignColorIndex> dspAlignColorIndex;  // 39
    Dopt<&DspPtrsDefault::noDisplay> dspNoDisplay;              // 40: nonzero refuses redraws
    Dopt<&DspPtrsDefault::keyColoring> dspKeyColoring;          // 41
    Dopt<&DspPtrsDefault::keyColor> dspKeyColor;                // 42
    Dopt<&DspPtrsDefault::keyWidth> dspKeyWidth;                // 43
    Dopt<&DspPtrsDefault::keyStyle> dspKeyStyle;                // 44
    Dopt<&DspPtrsDefault::lodTolerance> dspLodTolerance;        // 45
    Dopt<&DspPtrsDefault::overrideFace> dspOverrideFace;        // 46
    Dopt<&DspPtrsDefault::stdViewBase> dspStdViewBase;          // 47: frame of the standard views
};
static_assert(sizeof(DspPtrs) == 48 * sizeof(void*), "48 words");

DISP_API extern DspPtrs LgDspPtrs;

// Fills LgDspPtrs, LgDspUtil, LgDspSetup and the core escape hooks with the defaults.
DISP_API void diSetAppDefaults();

// ---------------------------------------------------------------------------------------------
// The callback block of each display environment.

DISP_API void diAppFuncDefaults(DspAppBlock* block);
// Slots 0 to 7; a and b are read for slot 1 only. 1 for any other slot.
DISP_API i32 diSetAppFuncPtr(i32 slot, DappAnyFn fn, intptr_t a, intptr_t b);
DISP_API i32 diSetAppFuncPtrDoc(const char* docName, i32 slot, DappAnyFn fn, intptr_t a, intptr_t b);
// Slots 2 to 7; 1 and out untouched for any other slot.
DISP_API i32 diGetAppFuncPtr(i32 slot, DappAnyFn* out);
