// The application callback block, the global callback table and their defaults.
#include <cstdint>
#include <cstring>
#include <limits>

#include "disp/env.h"
#include "disp/gllevel.h"
#include "tables_fixture.h"

namespace {

// Each stub returns its own recognisable value, so a test can tell from the result that the call
// reached the stub and not a default, which answers 0 in the application block.
i32 hostDraw(i32) { return 7; }
i32 hostPick(i32, intptr_t, intptr_t) { return 3; }
i32 hostFn() { return 5; }
i32 hostResize(i32 w, i32 h) { return w + h; }

// One overload per callback signature, so a function of another shape does not compile here. The
// cast only carries the pointer through the setter's generic type; the call itself has to go
// through the original signature again, which is why the tests call the typed entries.
DappAnyFn any(i32 (*f)(i32)) { return reinterpret_cast<DappAnyFn>(f); }
DappAnyFn any(i32 (*f)()) { return reinterpret_cast<DappAnyFn>(f); }
DappAnyFn any(i32 (*f)(i32, intptr_t, intptr_t)) { return reinterpret_cast<DappAnyFn>(f); }
DappAnyFn any(i32 (*f)(i32, i32)) { return reinterpret_cast<DappAnyFn>(f); }

using AppBlock = TablesTest;

TEST_F(AppBlock, SlotOutsideZeroToSevenIsRefused) {
    // A copy by value taken before the calls. The byte comparison below then covers the whole
    // block, including the pick values, so a refused slot may not store even the 1 and 2 passed
    // with it.
    DspAppBlock before = pub()->app;
    EXPECT_EQ(diSetAppFuncPtr(8, any(hostFn), 1, 2), 1);
    EXPECT_EQ(diSetAppFuncPtr(-1, any(hostFn), 1, 2), 1);
    EXPECT_EQ(std::memcmp(&before, &pub()->app, sizeof before), 0);
}

TEST_F(AppBlock, PickSlotStoresFunctionAndBothValues) {
    // Values as wide as pointers, as hosts hand records through them.
    const intptr_t a = std::numeric_limits<intptr_t>::max() - 5, b = -7;
    // With 64-bit pointers, a does not fit in 32 bits and b is negative, so a narrowing or an
    // unsigned step on the way into the block would change one of them.
    EXPECT_EQ(diSetAppFuncPtr(1, any(hostPick), a, b), 0);
    EXPECT_EQ(pub()->app.appPickTrav.fn, hostPick);
    EXPECT_EQ(pub()->app.appPickArgA, a);
    EXPECT_EQ(pub()->app.appPickArgB, b);
    // The values are read for slot 1 only.
    EXPECT_EQ(diSetAppFuncPtr(4, any(hostFn), 11, 12), 0);
    EXPECT_EQ(pub()->app.appPickArgA, a);
}

TEST_F(AppBlock, EachSlotReachesItsEntryAndGetHandsItBack) {
    EXPECT_EQ(diSetAppFuncPtr(0, any(hostDraw), 0, 0), 0);
    EXPECT_EQ(pub()->app.appDrawWorld(0), 7);
    EXPECT_EQ(diSetAppFuncPtr(3, any(hostResize), 0, 0), 0);
    // hostResize adds its arguments, so 3 + 4 = 7 shows that both reach the callback.
    EXPECT_EQ(pub()->app.appFunc3(3, 4), 7);
    // These slots take a function without arguments and share one loop. Slot 3 is read back
    // separately at the end because its function takes a width and a height.
    for (i32 slot : {2, 4, 5, 6, 7}) {
        EXPECT_EQ(diSetAppFuncPtr(slot, any(hostFn), 0, 0), 0) << slot;
        DappAnyFn out = nullptr;
        EXPECT_EQ(diGetAppFuncPtr(slot, &out), 0) << slot;
        EXPECT_EQ(out, any(hostFn)) << slot;
    }
    EXPECT_EQ(pub()->app.appViewChanged(), 5);
    EXPECT_EQ(pub()->app.appPostDraw5(), 5);
    EXPECT_EQ(pub()->app.appPostDraw6(), 5);
    EXPECT_EQ(pub()->app.appPostDraw7(), 5);
    DappAnyFn out = nullptr;
    EXPECT_EQ(diGetAppFuncPtr(3, &out), 0);
    EXPECT_EQ(out, any(hostResize));
}

TEST_F(AppBlock, GetRefusesDrawAndPickSlotsAndLeavesOutput) {
    diSetAppFuncPtr(0, any(hostDraw), 0, 0);
    diSetAppFuncPtr(1, any(hostPick), 0, 0);
    // The mark differs from the functions stored in slots 0 and 1, so a getter that wrote either
    // of them, or null, to the output would be noticed.
    const DappAnyFn mark = any(hostFn);
    for (i32 slot : {0, 1, 8, -1}) {
        DappAnyFn out = mark;
        EXPECT_EQ(diGetAppFuncPtr(slot, &out), 1) << slot;
        EXPECT_EQ(out, mark) << slot;
    }
    // Slot 2 is readable, so the refusal here comes from the null output pointer alone.
    EXPECT_EQ(diGetAppFuncPtr(2, nullptr), 1);
}

// The callbacks go into the current environment first, so the zeros read from the new one show
// that it starts from the defaults and does not inherit them. The assertion that the two differ
// must hold before the later checks mean anything.
TEST_F(AppBlock, NewEnvironmentStartsWithDefaultsAndDocSetterPicksEnvironment) {
    diSetAppFuncPtr(0, any(hostDraw), 0, 0);
    diSetAppFuncPtr(6, any(hostFn), 0, 0);
    diEnvCreate("callbacks-doc");
    QmDispPubVars* doc = QmDispPubVars::get("callbacks-doc");
    ASSERT_NE(doc, pub());
    EXPECT_EQ(doc->app.appDrawWorld(0), 0);
    EXPECT_EQ(doc->app.appPostDraw6(), 0);

    EXPECT_EQ(diSetAppFuncPtrDoc("callbacks-doc", 5, any(hostFn), 0, 0), 0);
    EXPECT_EQ(doc->app.appPostDraw5(), 5);
    EXPECT_EQ(pub()->app.appPostDraw5(), 0);
    // An unknown name sets the current environment.
    EXPECT_EQ(diSetAppFuncPtrDoc("no-such-doc", 7, any(hostFn), 0, 0), 0);
    EXPECT_EQ(pub()->app.appPostDraw7(), 5);
    // Naming an environment does not bypass the slot range: 9 is refused just as it is by the
    // plain setter.
    EXPECT_EQ(diSetAppFuncPtrDoc("callbacks-doc", 9, any(hostFn), 0, 0), 1);
    diEnvDelete("callbacks-doc");
}

TEST_F(AppBlock, ClearedEntriesAnswerAsTheDefaults) {
    // A reference, not a copy: the nulls written through it land in the live block that the setter
    // also changes.
    DspAppBlock& b = pub()->app;
    diSetAppFuncPtr(0, nullptr, 0, 0);
    b.appEventFunc = nullptr;
    b.appFunc3 = nullptr;
    // A cleared entry tests as false yet can still be called, so callers need no null check before
    // the call.
    EXPECT_FALSE(b.appDrawWorld);
    EXPECT_EQ(b.appDrawWorld(0), 0);
    EXPECT_EQ(b.appEventFunc(0, 0, 0), 0);
    EXPECT_EQ(b.appFunc3(640, 480), 0);
}

// The event callback's words carry pointers whole.
const char* gEventText = nullptr;
// Answers 0 only when the first two words arrive as zero, and keeps the third for the test to
// compare. A plain function has no captures, hence the global.
i32 hostEvent(intptr_t a, intptr_t b, intptr_t c) {
    gEventText = reinterpret_cast<const char*>(c);
    return a == 0 && b == 0 ? 0 : 1;
}

TEST_F(AppBlock, EventCallbackGetsTheWholeTextPointer) {
    static const char text[] = "PntShiftPress";
    pub()->app.appEventFunc = hostEvent;
    EXPECT_EQ(pub()->app.appEventFunc(0, 0, reinterpret_cast<intptr_t>(text)), 0);
    // Compares addresses, not characters, so a pointer cut short on its way through the callback
    // would fail here.
    EXPECT_EQ(gEventText, text);
}

using GlobalTable = TablesTest;

TEST_F(GlobalTable, DefaultCallbacksAnswerAsDocumented) {
    DspPtrs& p = LgDspPtrs;
    // The locals below start with known values, so the checks on idx and index can show that the
    // default callbacks leave their outputs alone.
    float lim[6] = {};
    _Dmatrix3 m{};
    _Dcolor c{1, 2, 3};
    u8 idx = 4;
    i32* index = nullptr;
    i32 n = 0, w = 0, h = 0;
    EXPECT_EQ(p.dspMessage("line", 1), 0);
    EXPECT_EQ(p.dspStatusMsg("status", 1), 0);
    EXPECT_EQ(p.dspOptionQuery(9), 0);
    EXPECT_EQ(p.dspEchoTexQuery(), 0);
    EXPECT_EQ(p.dspAnalysisQuery(3), 0);
    EXPECT_EQ(p.dspViewModified(), 0);
    EXPECT_EQ(p.dspModelLimits(lim), 0);
    EXPECT_EQ(p.dspZoomMode(), 0);
    EXPECT_EQ(p.dspExportQuery(), 0);
    EXPECT_EQ(p.dspStdViewQuery(&m), 0);
    EXPECT_EQ(p.dspHiliteQuery(), 0);
    EXPECT_EQ(p.dspImageFillQuery(), 0);
    EXPECT_EQ(p.dspColorHook(1, &idx, nullptr, nullptr), 0);
    EXPECT_EQ(idx, 4);
    EXPECT_EQ(p.dspAlignColor(99, &c), 0);
    EXPECT_EQ(p.dspTriangulatePolygon(nullptr, 0, &index, &n), 0);
    EXPECT_EQ(index, nullptr);
    EXPECT_EQ(p.dspEpsQuery(), 0);
    EXPECT_EQ(p.dspEmfQuery(), 0);
    EXPECT_EQ(p.dspEmfBuffers(nullptr, nullptr), 0);
    EXPECT_EQ(p.dspConfigQuery(), 0);
    EXPECT_EQ(p.dspHostImageTest("a.png"), 0);
    // The default image test answers 0, but the calls that would have to deliver image data or a
    // material name answer 1.
    EXPECT_EQ(p.dspHostImageRead("a.png", nullptr), 1);
    EXPECT_EQ(p.dspHostImageSize("a.png", &w, &h), 1);
    EXPECT_EQ(p.dspHostImageArray("a.png", &w, &h, nullptr), 1);
    EXPECT_EQ(p.dspMaterialName(12, nullptr), 1);
    // These four return nothing; the test only requires that the defaults can be called with zero
    // or null.
    p.dspPushEscape(0);
    p.dspPopEscape();
    p.dspModelBox(nullptr);
    p.dspWirePixels(0);
    EXPECT_EQ(p.dspDisplayTolerance(), 1.0);
    _Dcolor black = p.dspFrameColor(nullptr);
    EXPECT_EQ(black.r + black.g + black.b, 0);
}

TEST_F(GlobalTable, OptionPointersStartAtTheLibrarysVariables) {
    DspPtrs& p = LgDspPtrs;
    EXPECT_EQ(*p.dspTolCheckFlag, 0);
    // get() yields the raw pointer held by the entry, which lets entries of this kind share one
    // loop.
    for (i32* w : {p.dspHostMode.get(), p.dspHiliteStyle.get(), p.dspShaderMode.get(), p.dspOverrideFlag.get(),
                   p.dspSpare35.get(), p.dspAlignFlag.get(), p.dspAllTransparent.get(), p.dspNoDisplay.get()})
        EXPECT_EQ(*w, 0);
    EXPECT_EQ(*p.dspSpare38, 1);
    EXPECT_EQ(*p.dspAlignColorIndex, 99);
    EXPECT_EQ(*p.dspKeyColoring, 1);
    EXPECT_EQ(*p.dspKeyColor, 8);
    EXPECT_EQ(*p.dspKeyWidth, 1);
    EXPECT_EQ(*p.dspKeyStyle, 2);
    EXPECT_EQ(*p.dspLodTolerance, 1.0);
    EXPECT_EQ(p.dspOverrideFace->shininess, 1);
    EXPECT_EQ(p.dspOverrideFace->transparency, 80);
    EXPECT_EQ(p.dspOverrideFace->diffuse, 100);
    EXPECT_EQ(p.dspOverrideFace->front.r + p.dspOverrideFace->back.g + p.dspOverrideFace->specColor.b, 0);
    EXPECT_EQ(p.dspStdViewBase->ident, 1);
    EXPECT_EQ(p.dspStdViewBase->m[1][1], 1.0);
    EXPECT_EQ(p.dspStdViewBase->m[0][3], 0.0);
    // Distinct variables: writing through one leaves the others.
    *p.dspHostMode = 9;
    EXPECT_EQ(*p.dspOverrideFlag, 0);
    // A start-up puts the values back.
    diSetAppDefaults();
    EXPECT_EQ(*p.dspHostMode, 0);
}

TEST_F(GlobalTable, HostVariablesAndCallbacksAreUsedAndNullFallsBack) {
    DspPtrs& p = LgDspPtrs;
    // A local variable, so the table must drop its address before the test returns; the null
    // assigned below does that and also brings back the library's own variable.
    i32 hostNoDisplay = 1;
    p.dspNoDisplay = &hostNoDisplay;
    EXPECT_EQ(*p.dspNoDisplay, 1);
    p.dspNoDisplay = nullptr;
    EXPECT_EQ(*p.dspNoDisplay, 0);

    p.dspHiliteQuery = [] { return 1; };
    EXPECT_EQ(p.dspHiliteQuery(), 1);
    p.dspHiliteQuery = nullptr;
    EXPECT_EQ(p.dspHiliteQuery(), 0);
    p.dspHostImageRead = nullptr;
    // The fallback is the entry's own default, not a general zero: 1 here, 1.0 for the tolerance
    // and 80 for the face's transparency.
    EXPECT_EQ(p.dspHostImageRead("x", nullptr), 1);
    p.dspDisplayTolerance = nullptr;
    EXPECT_EQ(p.dspDisplayTolerance(), 1.0);
    p.dspOverrideFace = nullptr;
    EXPECT_EQ(p.dspOverrideFace->transparency, 80);
}

TEST_F(GlobalTable, LevelTablesAndEscapeHooksGetDefaults) {
    // Emptying both tables and the escape hook first ensures that what is found afterwards was put
    // there by diSetAppDefaults and not by an earlier start-up.
    LgDspSetup = DspSetupTable{};
    LgDspUtil = DspUtilTable{};
    LuEscStart = nullptr;
    diSetAppDefaults();
    // An assertion that ends the test, since the calls that follow go through this table.
    ASSERT_NE(LgDspSetup.setupFace, nullptr);
    EXPECT_EQ(LgDspSetup.atText(16, 2), 0);
    EXPECT_EQ(LgDspSetup.atOff(), 0);
    ASSERT_NE(LgDspUtil.lighting, nullptr);
    LgDspUtil.lighting(1);
    LgDspUtil.setAtFace();
    EXPECT_EQ(LuEscCheck(), 0);
    EXPECT_EQ(LuEscCnt(), 0);
    LuEscEnd();
    // Starting an escape check lowers the flag a refused redraw raised.
    LgEscapeFlag = 1;
    LuEscStart();
    EXPECT_EQ(LgEscapeFlag, 0);
}

}  // namespace
