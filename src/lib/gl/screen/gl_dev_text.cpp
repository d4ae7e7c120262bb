// Text entries of the screen.
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/fonts.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/tess.h"
#include "norx_core.h"

namespace {
// Draws screen text at the default font size through glFontDispStr. One entry takes a device
// position, the other an object position, and both normally scale their screen x and y by the
// current view's sx and sy.
const char* const kSysFont = DISP_SYSTEM_FONT;
const char* const kSysPixFont = DISP_SYSTEM_PIX_FONT;
constexpr float kTextLimit = 32767.0f;

void freeLines(char16_t** lines, i32 n) {
    // LuMemFree gets the address of a pointer, so each line is freed through its slot before the
    // array that holds the slots.
    for (i32 i = 0; i < n && lines; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
}
}  // namespace

i32 diGLDevText2(const float* pos, const char* text) {
    // Both coordinates must lie in -32768 to 32767; outside that nothing is drawn and the result
    // is still 0.
    if (pos[0] < -kTextLimit - 1 || pos[0] > kTextLimit || pos[1] < -kTextLimit - 1 || pos[1] > kTextLimit) return 0;
    float x, y, z;
    if (QmDispPriVars::get()->gl.pixMapDepth > 0) {
        // Under a pixel mapping the position already is in pixels; 10.9 is cut to 10.
        x = static_cast<float>(static_cast<i32>(pos[0]));
        y = static_cast<float>(static_cast<i32>(pos[1]));
        z = 0.0f;
    } else {
        const DviewRec* v = QmDispPubVars::get()->curVu;
        float o[3], s[3];
        diRdevToObj(pos, o);
        diObjToScr(o, s);
        x = v->sx * s[0];
        y = v->sy * s[1];
        z = s[2];
    }
    glFontDispStr(kSysFont, LgDefaultFontSize, text, x, y, z);
    return 0;
}

i32 diGLDevObjText3(const float* pos, i32 centre, const char* text) {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    const char* font = pub->pass.hiddenLine ? kSysPixFont : kSysFont;
    float s[3];
    diObjToScr(pos, s);
    if (centre) {
        i32 n = 0;
        char16_t** lines = nullptr;
        if (drStringToUTF16(text, &n, &lines) == 0 && n > 0 && lines) {
            float box[6];
            // Only the first line is measured. Its box is divided by the view scale because s is
            // multiplied by it again below.
            glFontBBox(font, LgDefaultFontSize, lines[0], box);
            s[0] -= (box[3] - box[0]) * 0.5f / v->sx;
            s[1] -= (box[4] - box[1]) * 0.5f / v->sy;
        }
        freeLines(lines, n);
    }
    glFontDispStr(font, LgDefaultFontSize, text, v->sx * s[0], v->sy * s[1], s[2]);
    return 0;
}
