// Text on the OpenGL screen: raster glyphs at the current raster position, with a fallback
// font for characters the chosen font lacks.
#include <epoxy/gl.h>

#include "disp/fonts.h"
#include "disp/glcontext.h"
#include "disp/glstate.h"
#include "disp/tess.h"
#include "gl/text/font_cache.h"
#include "gl/text/glyph_ranges.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

constexpr int kNameMax = 64;

// Renders units [s, s + n) at the pen and moves the pen past them.
void renderRun(FTFont* f, const char16_t* s, ptrdiff_t n, FTPoint& pen) {
    if (n <= 0) return;
    const std::wstring w = fontWide(s, n);
    pen = f->Render(w.c_str(), -1, pen, FTPoint(), 0xFFFF);
}

void renderLine(FTFont* f, const char* base, i32 size, const char16_t* line) {
    FTPoint pen(0, 0, 0);
    if (!line) return;
    const char16_t* s = line;
    const char16_t* p = line;
    while (*p) {
        uint32_t cp = 0;
        const int units = LuSurrogateToUTF32(p[0], p[1], &cp) ? 2 : 1;
        char other[kNameMax];
        LuStrCpy(other, base, sizeof other);
        if (LU::TTFont::findFallbackFont(other, sizeof other, static_cast<i32>(cp)) == 1) {
            renderRun(f, s, p - s, pen);
            // A fallback font that cannot be made skips the character.
            if (FTFont* g = glFontGet(other, size)) renderRun(g, p, units, pen);
            s = p + units;
        }
        p += units;
    }
    renderRun(f, s, p - s, pen);
}

// Text writes no depth and stays inside the scissor box; afterwards depth writes are as they
// were and scissoring is off.
struct TextState {
    int depthWrite = QmGLDepthMask(0);
    TextState() { QmGLScissorTest(1); }
    ~TextState() {
        QmGLDepthMask(depthWrite);
        QmGLScissorTest(0);
    }
};

void renderLines(const char* name, i32 size, i32 count, const char16_t* const* lines, float x, float y) {
    if (diLocalDisplayCheck() == 1) return;
    FTFont* f = glFontGet(name, size);
    if (!f) return;
    const float h = f->LineHeight();
    TextState state;
    glRasterPos3f(0.0f, 0.0f, -0.000001f);
    char base[kNameMax] = {};
    if (LuStrSame(name, DISP_SYSTEM_FONT) || LuStrSame(name, DISP_SYSTEM_PIX_FONT))
        LuStrCpy(base, LU::TTFont::systemFaceName(), sizeof base);
    else
        LuStrCpy(base, name, sizeof base);
    for (i32 i = 0; lines && i < count; ++i) {
        glBitmap(0, 0, 0, 0, x, y, nullptr);
        renderLine(f, base, size, lines[i]);
        glBitmap(0, 0, 0, 0, -x, -y, nullptr);
        y -= h;
    }
}

i32 dispStr(i32 world, const char* name, i32 size, const char* text, float x, float y, float z) {
    if (diLocalDisplayCheck() == 1) return 1;
    glFontPushProjection(world, static_cast<double>(z));
    i32 count = 0;
    char16_t** lines = nullptr;
    if (drStringToUTF16(text, &count, &lines)) count = 0;
    try {
        renderLines(name, size, count, lines, x, y);
    } catch (...) {
    }
    glFontPopProjection();
    for (i32 i = 0; i < count; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
    return 0;
}

}  // namespace

void glFontRenderLines(const char* name, i32 size, i32 count, const char16_t* const* lines, float x, float y) {
    try {
        renderLines(name, size, count, lines, x, y);
    } catch (...) {
    }
}

i32 glFontDispStr(const char* name, i32 size, const char* text, float x, float y, float z) {
    return dispStr(1, name, size, text, x, y, z);
}

i32 glFontDispScreenStr(const char* name, i32 size, const char* text, float x, float y, float z) {
    return dispStr(0, name, size, text, x, y, z);
}
