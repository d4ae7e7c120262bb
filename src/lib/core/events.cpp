// Events for the host's event callback, the traversal exit, the blanked-entity toggle, clearing
// the window and the screen's resolution and text widths.
#include "disp/events.h"

#include <cstdint>

#include "core/views/view_camera_bkgd.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "norx_core.h"
#include "platform/platform.h"

namespace {
// Connects the host program with the current environment and the screen. Event entries pass three
// integer words to the host's callback, the traversal test raises the escape flags, and the
// drawing entries go through the device table. Environment state is fetched from QmDispPubVars
// when an entry runs.
constexpr intptr_t kShiftKey = 16;   // the Shift key's virtual-key code
constexpr i32 kUnmeasuredDpi = 96;

// The text travels as a pointer inside an integer word, so the string must outlive the callback;
// the literals used here do.
intptr_t textWord(const char* text) { return reinterpret_cast<intptr_t>(text); }
}  // namespace

i32 diStrEvt(intptr_t a, intptr_t b, intptr_t c) {
    QmDispPubVars::get()->app.appEventFunc(a, b, c);
    return 0;
}

i32 diKeyEvt(intptr_t, intptr_t clicked, intptr_t key) {
    if (key != kShiftKey) return 0;
    // Returns 1 without telling the host when the image fill query gives 0.
    if (LgDspPtrs.dspImageFillQuery() == 0) return 1;
    QmDispPubVars::get()->app.appEventFunc(0, 0, textWord(clicked == 0 ? "PntShiftPress" : "PntShiftClicked"));
    return 0;
}

i32 diTravExit(intptr_t, intptr_t, intptr_t code) {
    if (code == QmDispPubVars::get()->frame.travExitCode) {
        LgEscapeFlag = 1;
        LgEchoEscaped = 1;
    }
    return 0;
}

i32 diDummyFunc() { return 0; }
i32 diDummyStrFunc() { return 0; }

i32 diClearScreen(i32 imageAllowed) {
    const DclearBkgd b = diClearBkgd();
    // Echoes come off while the picture under them is still there, and go back on after the clear.
    diEchoOff();
    QmDispPubVars::get()->dev.dev.devClearScreen(b.kind, b.color, b.data, imageAllowed);
    diEchoResume();
    return 0;
}

i32 diRevVis() {
    QmDispPubVars* pub = QmDispPubVars::get();
    i32& word = pub->frame.blankedView;
    // Toggles between 0 and 1: 1 drops to 0, and 0 drops to -1, which becomes 1.
    if (--word < 0) word = 1;
    pub->drawMode = 1;
    const _Dcolor& hi = LgColorEnv.colors[kClrHighlight];
    const DwireAt at{0, hi.r, hi.g, hi.b, 0, 1};
    pub->dev.dev.devSetAttrib(&at);
    const float pos[2] = {10.0f, 25.0f};
    pub->dev.dev.devText2(pos, word ? "Blanked entities are shown" : "Unblanked entities are shown");
    return 0;
}

i32 diDeviceScreenDPI() {
    HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    if (!dc) return kUnmeasuredDpi;
    const int px[2] = {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    const int mm[2] = {GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE)};
    DeleteDC(dc);
    // A display that reports no size cannot be measured.
    if (mm[0] <= 0 || mm[1] <= 0) return kUnmeasuredDpi;
    i32 dpi[2];
    // Truncated per axis, and the smaller is returned: 1920 pixels on 500 mm give 97, 1080 on 300
    // mm give 91, so the result is 91.
    for (int i = 0; i < 2; ++i) dpi[i] = static_cast<i32>(static_cast<float>(px[i]) / static_cast<float>(mm[i]) * 25.4f);
    return dpi[0] < dpi[1] ? dpi[0] : dpi[1];
}

double diDeviceScreenPixelRatio() { return 1.0; }

float diGetScreenSymbTextWidth(const char* text, const char* font, i32 size) {
    return glFontGetAdvance(font, size, text);
}
