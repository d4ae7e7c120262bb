// The frame cycle, driven as a host drives it: a scene callback, post-draw hooks, the push
// and pop escape hooks and the application function at frame end, all logging into one list.
#include <algorithm>
#include <string>
#include <vector>

#include "core/frame/frame_text.h"
#include "disp/colors.h"
#include "disp/devices.h"
#include "disp/echo.h"
#include "disp/globals.h"
#include "tables_fixture.h"
#include "test_env.h"

namespace {

// Hooks, scene and device slots all append here, so one comparison checks the order between them
// as well as their number.
std::vector<std::string> gLog;
disptest::FakeClock* gClock = nullptr;

void logDevice(const rec::Call& c) { gLog.push_back(c.slot); }

// Selects the screen, puts recorders in the device slots and owns a fake clock. The scene
// callbacks are plain functions and cannot see the fixture, so gClock lends them the clock for the
// length of one test; it is cleared in teardown because the clock goes away with the fixture.
class Frame : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        diSetDspDev(kDspDevScreen);
        rec::install<0>(dev());
        rec::onCall() = logDevice;
        gLog.clear();
        gClock = &clock_;
        // Switch 7 makes a frame draw its timing texts; it stays off so that the logs hold the
        // frame's ordinary calls.
        LgVisualDbgEnv.sw[7] = 0;
    }
    void TearDown() override {
        gClock = nullptr;
        TablesTest::TearDown();
    }
    disptest::FakeClock clock_;
};

// ---------------------------------------------------------------------------------------------

void push(i32 arg) {
    // The phase is read at the moment of the call, since it is back at 0 once the frame has
    // returned.
    gLog.push_back("push " + std::to_string(arg) + " phase " + std::to_string(QmDispPubVars::get()->frame.phase));
}
void pop() { gLog.push_back("pop"); }
i32 post5() { gLog.push_back("post5 phase " + std::to_string(QmDispPubVars::get()->frame.phase)); return 0; }
i32 post6() { gLog.push_back("post6"); return 0; }
i32 post7() { gLog.push_back("post7"); return 0; }
int appFunc230(int arg) { gLog.push_back("func230 " + std::to_string(arg)); return 0; }

// An empty box is written inside out, with kLimEmpty as its minimum and the negative as its
// maximum. Three of the six limits are enough to tell it from the boxes used here.
bool isEmpty(const _Dlimit3& b) { return b.xmin == kLimEmpty && b.xmax == -kLimEmpty && b.zmin == kLimEmpty; }

i32 drawScene(i32 view) {
    QmDispPubVars* pub = QmDispPubVars::get();
    // Each word is added only if its condition holds, so the logged line is a snapshot of the
    // state in which the frame calls the scene: view, phase, drawing flag, emptied extents,
    // identity object matrix and draw mode.
    gLog.push_back("draw view " + std::to_string(view) + " phase " + std::to_string(pub->frame.phase) +
                   (pub->frame.drawing ? " drawing" : "") + (isEmpty(pub->lim.drawn) ? " empty" : "") +
                   (pub->mat.obj.ident && pub->mat.obj.m[0][3] == 0 ? " ident" : "") +
                   " mode " + std::to_string(pub->drawMode));
    // What the scene leaves behind is checked after the frame: the box becomes the stored extents,
    // the running Gauss value becomes the maximum, and overrideTrans has to be back at 0. The
    // running mean value is deliberately not touched.
    pub->lim.drawn = {-1, 2, -3, 4, -5, 6};
    pub->lim.gaussMaxRun = 0.5;
    pub->trans.overrideTrans = 30;
    // The time the scene takes, which the frame reports as frameTime 2500.
    gClock->advance(2500);
    return 42;
}

// Entry 0 is the scene and entries 5 to 7 are the post-draw hooks, while function 230 is
// registered with the application object instead. The registration order is not the calling order:
// a frame runs 6, 7 and then 5.
void hostCallbacks() {
    LgDspPtrs.dspPushEscape = push;
    LgDspPtrs.dspPopEscape = pop;
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawScene), 0, 0);
    diSetAppFuncPtr(5, reinterpret_cast<DappAnyFn>(post5), 0, 0);
    diSetAppFuncPtr(6, reinterpret_cast<DappAnyFn>(post6), 0, 0);
    diSetAppFuncPtr(7, reinterpret_cast<DappAnyFn>(post7), 0, 0);
    NxAppBase::instance()->setFunction(230, appFunc230);
}

TEST_F(Frame, OneFrameRunsAroundTheSceneCallbackInOrder) {
    hostCallbacks();
    pub()->win->active = 3;
    // The object matrix, draw mode and pending words start out dirty, so the words ident and mode
    // 1 in the log, and the zeros checked later, can come only from the frame itself.
    pub()->mat.obj.ident = 0;
    pub()->mat.obj.m[0][3] = 9;
    pub()->drawMode = 2;
    pub()->trans.pending = 1;
    pub()->trans.facetsPending = 1;
    pub()->lim.gaussMax = 0.25;
    pub()->lim.meanMax = 0.125;

    EXPECT_EQ(diDrawWorld(), 42);
    // The phase is 0 in the push hook, 2 in the scene and 3 in the last post-draw hook. The matrix
    // is loaded before the scene, and function 230 still runs inside the push and pop pair.
    const std::vector<std::string> expected = {
        "push 0 phase 0",
        "devLoadMatrix",
        "draw view 3 phase 2 drawing empty ident mode 1",
        "post6",
        "post7",
        "post5 phase 3",
        "func230 0",
        "pop",
    };
    EXPECT_EQ(gLog, expected);

    const DspLimitVars& l = pub()->lim;
    EXPECT_EQ(l.stored.xmin, -1);
    EXPECT_EQ(l.stored.zmax, 6);
    EXPECT_EQ(l.gaussMax, 0.5);
    // With no new running value the old maximum is kept rather than overwritten by the empty one.
    EXPECT_EQ(l.meanMax, 0.125);   // its running value stayed empty
    EXPECT_EQ(l.frameTime, 2500);
    EXPECT_EQ(pub()->frame.phase, 0);
    EXPECT_EQ(pub()->frame.drawing, 0);
    EXPECT_EQ(pub()->trans.overrideTrans, 0);
    EXPECT_EQ(pub()->trans.pending, 0);
    EXPECT_EQ(pub()->trans.facetsPending, 0);
}

TEST_F(Frame, WithNoHostCallbacksAFrameAnswersZero) {
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_EQ(gLog, std::vector<std::string>{"devLoadMatrix"});
}

TEST_F(Frame, SuspensionNestsByCount) {
    hostCallbacks();
    LuRedrawState(0);
    LuRedrawState(0);
    // Two suspensions and one resume leave the count at 1, so drawing is still refused.
    LuRedrawState(1);
    EXPECT_FALSE(LuRedrawStateGet());
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_EQ(diDrawEachVu(), 0);
    EXPECT_EQ(diDrawActVuNoDblBuff(), 0);
    EXPECT_EQ(diRedrawActVuNoWidget(), 0);
    EXPECT_TRUE(gLog.empty());
    // A redraw refused by suspension is silent; only one refused inside a running frame raises the
    // escape flag.
    EXPECT_EQ(LgEscapeFlag, 0);

    LuRedrawState(1);
    EXPECT_TRUE(LuRedrawStateGet());
    EXPECT_EQ(diDrawWorld(), 42);

    // A resume too many leaves the counter at 0: one suspension suspends again.
    LuRedrawState(1);
    EXPECT_TRUE(LuRedrawStateGet());
    LuRedrawState(0);
    EXPECT_FALSE(LuRedrawStateGet());
    // The suspension is lifted again so that it does not outlast this test.
    LuRedrawState(1);
}

// Starts at -1 so that the 0 of a refused redraw can be told from a callback that did not run.
i32 gNested = -1;
i32 drawNested(i32) {
    gNested = diDrawWorld();
    gLog.push_back(LgEscapeFlag ? "nested refused, escape" : "nested");
    return 1;
}

TEST_F(Frame, RedrawInsideAFrameRaisesEscapeAndTheNextFrameRunsItsHooks) {
    hostCallbacks();
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawNested), 0, 0);
    EXPECT_EQ(diDrawWorld(), 1);
    EXPECT_EQ(gNested, 0);
    // The running frame skips its post-draw hooks once the escape is up.
    const std::vector<std::string> first = {"push 0 phase 0", "devLoadMatrix", "nested refused, escape",
                                            "func230 0", "pop"};
    EXPECT_EQ(gLog, first);
    // The flag outlives the frame in which it was raised. The next diDrawWorld has to lower it
    // before drawing, or its post-draw hooks would be skipped as well.
    EXPECT_EQ(LgEscapeFlag, 1);

    gLog.clear();
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawScene), 0, 0);
    EXPECT_EQ(diDrawWorld(), 42);
    const std::vector<std::string> second = {"push 0 phase 0", "devLoadMatrix",
                                             "draw view 0 phase 2 drawing empty ident mode 1",
                                             "post6", "post7", "post5 phase 3", "func230 0", "pop"};
    EXPECT_EQ(gLog, second);
    EXPECT_EQ(LgEscapeFlag, 0);
}

i32 escapeInScene(i32) {
    LgEscapeFlag = 1;   // the host's event handling asks to stop
    return 0;
}

TEST_F(Frame, EscapeDuringTheSceneSkipsPostDraw) {
    hostCallbacks();
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(escapeInScene), 0, 0);
    diDrawWorld();
    // Function 230 and pop still run after an escape, so each push keeps its matching pop.
    EXPECT_EQ(gLog, (std::vector<std::string>{"push 0 phase 0", "devLoadMatrix", "func230 0", "pop"}));
}

// One entry point with the device code and skip word it runs under, and whether the push and pop
// hooks are expected to be called.
struct HookCase {
    const char* name;
    i32 device;
    i32 skipPush;
    i32 (*entry)();
    bool hooks;
};

class FrameHooks : public Frame, public ::testing::WithParamInterface<HookCase> {};

TEST_P(FrameHooks, PushAndPopRunOnlyOnTheScreen) {
    const HookCase& c = GetParam();
    hostCallbacks();
    pub()->dev.devCode = c.device;
    LgSkipPushEscaper = c.skipPush;
    c.entry();
    // Only the two ends of the log are looked at, because what lies between them differs from one
    // entry point to another.
    bool pushed = !gLog.empty() && gLog.front().rfind("push", 0) == 0;
    bool popped = !gLog.empty() && gLog.back() == "pop";
    EXPECT_EQ(pushed, c.hooks);
    EXPECT_EQ(popped, c.hooks);
    // The word is global and the checks above do not leave the function on failure, so this line
    // is reached either way.
    LgSkipPushEscaper = 0;
}

// The skip word is honoured by diDrawWorld and diDrawEachVu but not by diDrawActVuNoDblBuff, which
// looks just at the device. diRedrawActVuNoWidget calls neither hook even on the screen.
const HookCase kHookCases[] = {
    {"DrawWorldOnScreen", 0, 0, diDrawWorld, true},
    {"DrawWorldOnExtents", 5, 0, diDrawWorld, false},
    {"DrawWorldSkipped", 0, 1, diDrawWorld, false},
    {"EachVuSkipped", 0, 1, diDrawEachVu, false},
    {"NoDblBuffIgnoresSkip", 0, 1, diDrawActVuNoDblBuff, true},
    {"NoDblBuffOnPick", 1, 0, diDrawActVuNoDblBuff, false},
    {"NoWidgetHasNoHooks", 0, 0, diRedrawActVuNoWidget, false},
};
INSTANTIATE_TEST_SUITE_P(Entries, FrameHooks, ::testing::ValuesIn(kHookCases),
                         [](const ::testing::TestParamInfo<HookCase>& i) { return std::string(i.param.name); });

// The widget word as the scene sees it; it has to be caught there, because the frame restores it
// before returning.
i32 gWidgetSeen = -1;
i32 drawWidget(i32) {
    gWidgetSeen = QmDispPubVars::get()->frame.widget;
    return 2;
}

TEST_F(Frame, NoWidgetEntriesClearTheWidgetWordForTheFrame) {
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawWidget), 0, 0);
    // Both entries show the scene a 0 and leave 1 behind, so a later ordinary frame draws the
    // widget again.
    for (i32 (*entry)() : {diDrawActVuNoDblBuff, diRedrawActVuNoWidget}) {
        gWidgetSeen = -1;
        EXPECT_EQ(entry(), 2);
        EXPECT_EQ(gWidgetSeen, 0);
        EXPECT_EQ(pub()->frame.widget, 1);
    }
    EXPECT_EQ(diDrawWorld(), 2);
    EXPECT_EQ(gWidgetSeen, 1);
    EXPECT_EQ(diRedrawActVuDblBuff(0), 2);
    EXPECT_EQ(gWidgetSeen, 1);
}

TEST_F(Frame, NoDisplayWordRefusesAllButEachVuWhichOnlyClears) {
    hostCallbacks();
    i32 hostNoDisplay = 1;
    // The library holds a pointer to the host's word, not a copy, so the variable has to live as
    // long as frames are drawn with it.
    LgDspPtrs.dspNoDisplay = &hostNoDisplay;
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_EQ(diDrawActVuNoDblBuff(), 0);
    EXPECT_EQ(diRedrawActVuNoWidget(), 0);
    EXPECT_EQ(diRedrawActVuDblBuff(0), 0);
    EXPECT_TRUE(gLog.empty());

    // This entry still runs its hooks and clears the view, but it neither loads a matrix nor calls
    // the scene.
    EXPECT_EQ(diDrawEachVu(), 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"push 0 phase 0", "devClearView", "post6", "post7",
                                              "post5 phase 3", "func230 0", "pop"}));
    EXPECT_EQ(rec::last().clear[1], 0);   // not even the background image
}

// The two expectations are the first and third clear flags: whether the whole window is cleared
// and whether the gradient is used. The last field names the colour table entry that has to be
// sent.
struct ClearCase {
    const char* name;
    u8 sheetBg;
    u8 gradient;
    i32 visible;
    i32 expectWhole, expectGradient;
    int colorEntry;
};

class ClearOnly : public Frame, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearOnly, DisplayOffClearsWithTheBackgroundOfTheColourTable) {
    const ClearCase& c = GetParam();
    hostCallbacks();
    // With the display off, diDrawWorld answers 0 and clears once instead of calling the scene,
    // while the other host hooks stay installed.
    LgCdDisplay = 0;
    LgColorEnv.gradient = c.gradient;
    LgColorEnv.colors[kClrBackground] = {10, 20, 30};
    LgColorEnv.colors[kClrSheetBg] = {200, 210, 220};
    pub()->lim.sheetBg = c.sheetBg;
    pub()->win->visCount = c.visible;
    // Recognisable extents, to show below that a frame which only clears leaves them alone.
    pub()->lim.stored = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(diDrawWorld(), 0);
    LgCdDisplay = 1;
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "devClearView"), 1);
    for (const std::string& s : gLog) EXPECT_EQ(s.rfind("draw", 0), std::string::npos) << s;
    const rec::Last& l = rec::last();
    EXPECT_EQ(l.clear[0], c.expectWhole);
    EXPECT_EQ(l.clear[1], 1);
    EXPECT_EQ(l.clear[2], c.expectGradient);
    const _Dcolor& want = LgColorEnv.colors[c.colorEntry];
    EXPECT_EQ(l.clearColor.r, want.r);
    EXPECT_EQ(l.clearColor.b, want.b);
    // The gradient colours are passed along in every case, including those where the gradient flag
    // is 0.
    EXPECT_EQ(l.gradData, &LgColorEnv.colors[kClrGradSW]);
    EXPECT_EQ(pub()->lim.stored.xmin, 1);   // a clear stores no extents
}

// A sheet background switches the gradient off even when it is requested, and with no visible view
// the clear is no longer for the whole window.
const ClearCase kClearCases[] = {
    {"WindowBackground", 0, 0, 1, 1, 0, kClrBackground},
    {"Gradient", 0, 1, 1, 1, 1, kClrBackground},
    {"SheetHasNoGradient", 1, 1, 1, 1, 0, kClrSheetBg},
    {"NoVisibleView", 0, 0, 0, 0, 0, kClrBackground},
};
INSTANTIATE_TEST_SUITE_P(Backgrounds, ClearOnly, ::testing::ValuesIn(kClearCases),
                         [](const ::testing::TestParamInfo<ClearCase>& i) { return std::string(i.param.name); });

TEST_F(Frame, AFrameThatDrawsNothingEmptiesTheStoredBoxUnlessFrozen) {
    pub()->lim.stored = {1, 2, 3, 4, 5, 6};
    // No scene is installed, so the frame gathers an empty box. While frozen is set the stored box
    // survives; afterwards the empty one replaces it.
    pub()->lim.frozen = 1;
    diDrawWorld();
    EXPECT_EQ(pub()->lim.stored.xmin, 1);
    pub()->lim.frozen = 0;
    diDrawWorld();
    EXPECT_TRUE(isEmpty(pub()->lim.stored));
}

std::vector<double> gFactors;
i32 drawWithDetail(i32) {
    // The time passes before the first query, so an answer of 0.25 after it shows that the clock
    // is not yet consulted.
    gClock->advance(100000);   // the frame is already slow
    for (int i = 0; i < 60; ++i) gFactors.push_back(diDrawTimeFact());
    return 0;
}

TEST_F(Frame, TimeFactorAnswersQuarterForFiftyCallsThenMeasures) {
    diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawWithDetail), 0, 0);
    gFactors.clear();
    diDrawWorld();
    ASSERT_EQ(gFactors.size(), 60u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(gFactors[i], 0.25) << i;
    // From call 51 on the elapsed 100000 microseconds count, which is beyond the last threshold
    // and gives 1.0.
    for (int i = 50; i < 60; ++i) EXPECT_EQ(gFactors[i], 1.0) << i;
    // A new frame starts over.
    gFactors.clear();
    diDrawWorld();
    // The call count starts again with each frame; otherwise this answer would be 1.0 at once.
    EXPECT_EQ(gFactors[0], 0.25);
}

TEST_F(Frame, TimeFactorThresholds) {
    // The pairs bracket the two limits: the factor changes from 0.25 to 0.5 between 41000 and
    // 42000 microseconds, and from 0.5 to 1.0 between 66000 and 67000.
    struct { int64_t us; double factor; } const cases[] = {{0, 0.25}, {41000, 0.25}, {42000, 0.5},
                                                           {66000, 0.5}, {67000, 1.0}};
    for (const auto& c : cases) {
        LuTimeval t{};
        diFrameBegin(&t);
        // Uses up the 50 calls that answer 0.25 without measuring, so that the next one reads the
        // clock.
        for (int i = 0; i < 50; ++i) diDrawTimeFact();
        gClock->advance(c.us);
        EXPECT_EQ(diDrawTimeFact(), c.factor) << c.us;
        diFrameEnd(&t);
    }
}

TEST_F(Frame, ClearedHostEntriesBehaveAsDefaults) {
    hostCallbacks();
    DspAppBlock& b = pub()->app;
    // A host may clear entries it had set. Each null entry is passed over, and a frame without a
    // scene answers 0; function 230 still runs because it is not kept in this block.
    b.appDrawWorld = nullptr;
    b.appPostDraw5 = nullptr;
    b.appPostDraw6 = nullptr;
    b.appPostDraw7 = nullptr;
    LgDspPtrs.dspPushEscape = nullptr;
    LgDspPtrs.dspPopEscape = nullptr;
    LgDspPtrs.dspNoDisplay = nullptr;
    EXPECT_EQ(diDrawWorld(), 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"devLoadMatrix", "func230 0"}));
}

TEST_F(Frame, FrameTimingWithAStoppedClockDrawsItsTexts) {
    LgVisualDbgEnv.sw[7] = 1;
    // Nothing advances the clock, so the frame lasts 0 microseconds, the edge case for a text that
    // shows a frame rate.
    EXPECT_EQ(diDrawWorld(), 0);
    LgVisualDbgEnv.sw[7] = 0;
    EXPECT_EQ(pub()->lim.frameTime, 0);
}

TEST(FrameText, NumbersAreWrittenWithoutTheLocale) {
    EXPECT_EQ(dspFpsText(59.94), "FPS:59.940");
    EXPECT_EQ(dspFpsText(0.0), "FPS:0.000");
    DviewRec v{};
    v.orient = {1, {0, 0, 0}, {{1, 0, 0, -5.25}, {0, 1, 0, 0}, {0, 0, 1, 123.456}}};
    v.front = 12.5f;
    v.back = -12.5f;
    v.eye = 100;
    EXPECT_EQ(dspFrustumLine(v, 0), "  1.00,   0.00,   0.00,  -5.25\n");
    EXPECT_EQ(dspFrustumLine(v, 2), "  0.00,   0.00,   1.00, 123.46\n");
    EXPECT_EQ(dspFrustumLine(v, 3), " f_dist = 12.50");
    EXPECT_EQ(dspFrustumLine(v, 4), " b_dist = -12.50");
    EXPECT_EQ(dspFrustumLine(v, 5), " z_dist = 100.00");
}

// ---------------------------------------------------------------------------------------------
// View borders

i32 gModeSeen = -1;
// Takes the place of logDevice, so it has to log the slot too. The draw mode is read during the
// polyline call because diDrawVuBorder restores it before returning.
void seeMode(const rec::Call& c) {
    if (c.slot == "devPolylineDev") gModeSeen = QmDispPubVars::get()->drawMode;
    gLog.push_back(c.slot);
}

// The view number and its border value, the printing flag, and what should follow: a drawn outline
// in the given colour entry, nothing at all, or result 1 with an error.
struct BorderCase {
    const char* name;
    i32 view;
    u8 border;
    i32 printing;
    bool drawn;
    int colorEntry;
    i32 result;
};

class ViewBorder : public Frame, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(ViewBorder, DrawsTheRectangleInsideTheViewEdges) {
    const BorderCase& c = GetParam();
    rec::onCall() = seeMode;
    disptest::ErrorLog log;
    // Every entry gets a colour built from its own index, so the recorded colour identifies the
    // entry that was used.
    for (int e : {kClrBorder1, kClrBorder2, kClrHighlight}) LgColorEnv.colors[e] = {u8(e), u8(e + 1), u8(e + 2)};
    // Some cases use view numbers outside the array, which must reach the library but must not be
    // used to index it here.
    if (c.view >= 0 && c.view < kMaxViews) {
        DviewRec& v = pub()->win->views[c.view];
        v.border = c.border;
        v.left = 10;
        v.right = 110;
        v.top = 20;
        v.bottom = 70.5f;
    }
    // The style 3 and width 4 set here must be back after the border has been drawn with style 0
    // and width 1.
    const DwireAt rubber{1, 9, 9, 9, 3, 4};
    diRectSetAttrib(&rubber);
    pub()->drawMode = 1;
    LgPrintActive = c.printing;
    EXPECT_EQ(diDrawVuBorder(c.view, 2), c.result);
    LgPrintActive = 0;

    // Error 102 is expected exactly when the result is 1; a view that simply has no border to draw
    // answers 0 silently.
    EXPECT_EQ(log.has(102, "Disp"), c.result == 1);
    if (!c.drawn) {
        EXPECT_TRUE(gLog.empty());
        return;
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"devSetAttrib", "devPolylineDev"}));
    const rec::Last& l = rec::last();
    const _Dcolor& want = LgColorEnv.colors[c.colorEntry];
    EXPECT_EQ(l.attrib.flags, 0);
    EXPECT_EQ(l.attrib.red, want.r);
    EXPECT_EQ(l.attrib.green, want.g);
    EXPECT_EQ(l.attrib.blue, want.b);
    EXPECT_EQ(l.attrib.style, 0);
    EXPECT_EQ(l.attrib.width, 1);
    // The outline lies one pixel inside the view: left 10 becomes 11, right 110 becomes 109, top
    // 20 becomes 21 and bottom 70.5 becomes 69. The first point is repeated to close it.
    EXPECT_EQ(l.polyline, (std::vector<i32>{11, 21, 109, 21, 109, 69, 11, 69, 11, 21}));
    // The border is drawn in the mode passed as the second argument, not in the mode 1 set before
    // the call.
    EXPECT_EQ(gModeSeen, 2);
    // Draw mode and rectangle attributes are back.
    EXPECT_EQ(pub()->drawMode, 1);
    DwireAt after{};
    diRectGetAttrib(&after);
    EXPECT_EQ(after.style, 3);
    EXPECT_EQ(after.width, 4);
}

// Border values 2 and 3 choose the active and highlight colours, while 1 and an unknown value such
// as 7 fall back to the normal one. View 11 is the highest accepted; 12 and -2 are refused.
const BorderCase kBorderCases[] = {
    {"ViewZeroNeverHasOne", 0, 1, 0, false, 0, 0},
    {"NoBorder", 2, 0, 0, false, 0, 0},
    {"WhilePrinting", 2, 1, 1, false, 0, 0},
    {"Normal", 2, 1, 0, true, kClrBorder1, 0},
    {"Active", 5, 2, 0, true, kClrBorder2, 0},
    {"Highlighted", 11, 3, 0, true, kClrHighlight, 0},
    {"OtherValue", 4, 7, 0, true, kClrBorder1, 0},
    {"IndexAboveEleven", 12, 1, 0, false, 0, 1},
    {"NegativeIndex", -2, 1, 0, false, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Borders, ViewBorder, ::testing::ValuesIn(kBorderCases),
                         [](const ::testing::TestParamInfo<BorderCase>& i) { return std::string(i.param.name); });

TEST_F(Frame, AllBordersDoesNothing) {
    EXPECT_EQ(diDrawAllBorders(), 0);
    EXPECT_TRUE(gLog.empty());
}

}  // namespace
