// Links against the shared library, not the object files: every entry below must be
// exported by libdisp.so, or this program does not link. A few entries of each public
// header, and calls of some that need no display state.
#include <gtest/gtest.h>

#include <cmath>

#include "disp.h"

namespace {

// One exported function with the texts that identify it in a failure message. The header name is a
// plain label that the compiler does not check against the place of declaration, so it has to be
// kept right by hand.
struct Entry {
    const char* header;
    const char* name;
    // Held as an untyped pointer so that functions of different signatures fit in one table. It is
    // compared with null and is not meant to be called through.
    const void* address;
};

// Stringizes the function name, so the text cannot drift from the symbol, and takes the function's
// address without calling it. That address is what makes the linker look the symbol up. An
// overloaded name would not compile here, because the cast gives no signature to choose by.
#define DISP_ENTRY(header, fn) Entry{header, #fn, reinterpret_cast<const void*>(&fn)}

// Naming a function here is what tests its export: a symbol the library hides leaves an unresolved
// reference and the program fails to link. A new entry must be declared by disp.h and needs no
// further code, as the loop below picks it up.
const Entry kEntries[] = {
    DISP_ENTRY("attrib.h", diSetAt_Face),
    DISP_ENTRY("attrib.h", diOrWireAt),
    DISP_ENTRY("callbacks.h", diSetAppDefaults),
    DISP_ENTRY("callbacks.h", diAppFuncDefaults),
    DISP_ENTRY("camera.h", diRotVuX),
    DISP_ENTRY("camera.h", diRotVuY),
    DISP_ENTRY("colorpick.h", diColorPickBufferDel),
    DISP_ENTRY("colors.h", diSetEntColor),
    DISP_ENTRY("colors.h", diSetBgColor),
    DISP_ENTRY("config.h", LuDispCfgInit),
    DISP_ENTRY("config.h", LuDispBgInit),
    DISP_ENTRY("coords.h", diViewSetPipe),
    DISP_ENTRY("coords.h", DspSetVu),
    DISP_ENTRY("dbuf.h", diDblBufferEcho),
    DISP_ENTRY("dbuf.h", diDblBufferSwap),
    DISP_ENTRY("devices.h", diSetDspSpace),
    DISP_ENTRY("devices.h", diSetDspDev),
    DISP_ENTRY("do.h", doPoint),
    DISP_ENTRY("do.h", doLine2),
    DISP_ENTRY("dr.h", drPoint),
    DISP_ENTRY("dr.h", drPoint2),
    DISP_ENTRY("echo.h", diEchoSetAttrib),
    DISP_ENTRY("echo.h", diEchoGetAttrib),
    DISP_ENTRY("env.h", diEnvCreate),
    DISP_ENTRY("env.h", diEnvDelete),
    DISP_ENTRY("events.h", diClearScreen),
    DISP_ENTRY("events.h", diKeyEvt),
    DISP_ENTRY("events.h", diGetFctBbox),
    DISP_ENTRY("fonts.h", diDrawSysText),
    DISP_ENTRY("fonts.h", glFontDispStr),
    DISP_ENTRY("frame.h", diDrawWorld),
    DISP_ENTRY("frame.h", diDrawEachVu),
    DISP_ENTRY("geom.h", diPolyInPtChk),
    DISP_ENTRY("geom.h", diPntDist2Pnt),
    DISP_ENTRY("glcontext.h", diContextInit),
    DISP_ENTRY("glcontext.h", diContextRelease),
    DISP_ENTRY("glscreen.h", diGLDevLoadViewMatrix),
    DISP_ENTRY("glscreen.h", diDevNoop),
    DISP_ENTRY("gllevel.h", diDispCardGLLevelInit),
    DISP_ENTRY("gllevel.h", diDispCardGLLevel),
    DISP_ENTRY("globals.h", diVisualEnvDefaults),
    DISP_ENTRY("globals.h", diVisualDbgEnvDefaults),
    DISP_ENTRY("glscreen.h", diGLDevInstall),
    DISP_ENTRY("glscreen.h", diGLDevClearView),
    DISP_ENTRY("glstate.h", diZbufferSet),
    DISP_ENTRY("glstate.h", diZbufferClr),
    DISP_ENTRY("inquiry.h", diCalcArcDiv),
    DISP_ENTRY("inquiry.h", diCalcArcBinDiv),
    DISP_ENTRY("layouts.h", diVportTypeSet),
    DISP_ENTRY("layouts.h", diVportBorderSet),
    DISP_ENTRY("lights.h", diSetLite),
    DISP_ENTRY("lights.h", diSwLite),
    DISP_ENTRY("lstyle.h", diLoadLstyle),
    DISP_ENTRY("lstyle.h", diLoadPmark),
    DISP_ENTRY("matrix.h", diMultMat),
    DISP_ENTRY("matrix.h", diInvMat),
    DISP_ENTRY("matstack.h", diMatPush),
    DISP_ENTRY("matstack.h", diMatPop),
    DISP_ENTRY("module.h", LuDispInit),
    DISP_ENTRY("module.h", LuDispExit),
    DISP_ENTRY("output.h", LuHpglInit),
    DISP_ENTRY("output.h", LuEpsInit),
    DISP_ENTRY("passes.h", diDrawSetupCullBack),
    DISP_ENTRY("passes.h", diDrawSetupCullFront),
    DISP_ENTRY("pick.h", diSetPickArea),
    DISP_ENTRY("pick.h", diSetPickCenter),
    DISP_ENTRY("sectcap.h", diSectStart),
    DISP_ENTRY("sectcap.h", diSectPlaneId),
    DISP_ENTRY("shaders.h", diModInit),
    DISP_ENTRY("shaders.h", diModExit),
    DISP_ENTRY("sheets.h", diLoadSheetSize),
    DISP_ENTRY("stdviews.h", diGetStdVuMat),
    DISP_ENTRY("stdviews.h", diInqStdVu),
    DISP_ENTRY("tess.h", drArc2Tess),
    DISP_ENTRY("tess.h", drArc3Tess),
    DISP_ENTRY("texture.h", diTxtrCtxNew),
    DISP_ENTRY("texture.h", diTxtrCtxSet),
    DISP_ENTRY("util.h", diLineClip),
    DISP_ENTRY("util.h", diColorRGB2HSL),
    DISP_ENTRY("vbo.h", diVBOInit),
    DISP_ENTRY("vbo.h", diVBOClearAll),
    DISP_ENTRY("vbo.h", diVBOEdge_Create),
    DISP_ENTRY("vbo.h", diVBOBrepShEdge_Draw),
    DISP_ENTRY("vbo.h", diVBOArc_Create),
    DISP_ENTRY("vbo.h", diVBOSTLCAM_Limits),
    DISP_ENTRY("vbo_point.h", diVBOPoint_Draw),
    DISP_ENTRY("vbo_stl.h", diVBOSTL_AddElements),
    DISP_ENTRY("vbo_stl.h", diVBOSTL_Draw),
    DISP_ENTRY("vbo_pin.h", diVBOPinList_Create),
    DISP_ENTRY("vbo_pin.h", diVBOPinPickList_Draw),
    DISP_ENTRY("vbo_set.h", diVBOSet_New),
    DISP_ENTRY("vbo_set.h", diVBOSet_Draw),
    DISP_ENTRY("vbo_set.h", diVBOSet_AddImage),
    DISP_ENTRY("vbo_partface.h", diVBOBrepFace_Add),
    DISP_ENTRY("vbo_partface.h", diVBOBrepFace_Draw),
    DISP_ENTRY("vbo_partface.h", diVBOBrep_Delete),
    DISP_ENTRY("rtecho.h", diRTEchoActive),
    DISP_ENTRY("videocard.h", diInqVideoCard),
    DISP_ENTRY("videocard.h", diInqVideoCardRamUsage),
    DISP_ENTRY("videocard.h", diInqOpenGL2File),
    DISP_ENTRY("views.h", diInitVuWin),
    DISP_ENTRY("views.h", diSetVuPortWin),
    DISP_ENTRY("zoom.h", diZoomAllInit),
    DISP_ENTRY("zoom.h", diInqZoomLimits),
};

// By the time this runs the linker has already resolved the table, so the loop mainly keeps the
// table in use and names the header and function should an address come out null.
TEST(SharedLibrary, ExportsTheEntriesOfEveryHeader) {
    for (const Entry& e : kEntries) EXPECT_NE(e.address, nullptr) << e.header << ": " << e.name;
}

// Goes beyond linking by running code inside the library. Both functions get their input through
// arguments, so no display set-up comes first.
TEST(SharedLibrary, CallsThatNeedNoDisplayState) {
    // A 3-4-5 triangle: the distance is the root of 9 + 16, exactly 5, with no rounding to allow
    // for.
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
    EXPECT_DOUBLE_EQ(diPntDist2Pnt(3, a, b), 5.0);
    // Zero differs from the expected lightness and saturation, so a call that wrote nothing would
    // fail. The hue of pure red is 0 as well, so comparing it would prove nothing.
    float h = 0, s = 0, l = 0;
    diColorRGB2HSL(1.0f, 0.0f, 0.0f, &h, &s, &l);
    // Lightness is the mean of the largest and smallest component, (1 + 0) / 2 = 0.5.
    EXPECT_NEAR(l, 0.5f, 1e-6);
    // At lightness 0.5 the saturation equals the spread between the largest and smallest
    // component, here 1 - 0 = 1.
    EXPECT_NEAR(s, 1.0f, 1e-6);
}

}  // namespace

