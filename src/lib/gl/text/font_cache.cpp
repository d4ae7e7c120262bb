// The font cache, the DPI and the release of the drawing scratch buffers.
#include "gl/text/font_cache.h"

#include <string>

#include "core/util/saturate.h"
#include "disp/fonts.h"
#include "disp/module.h"
#include "gl/screen/face_scratch.h"
#include "norx_core.h"
#include "platform/platform.h"

namespace LU {
namespace GLFont {

Font::Font(const char* name) { diSysFontData(name, &kind, &length, &data); }

Font::~Font() {
    for (auto& kv : sizes) delete kv.second;
    sizes.clear();
    LuMemFree(&data);
}

FMap::FMap() {
    // FreeType's library object must outlive every font of the cache, including at unload:
    // made before the cache, it is destroyed after it.
    FTLibrary::Instance();
}

FMap::~FMap() { clear(); }

void FMap::clear() {
    for (auto& kv : fonts) delete kv.second;
    fonts.clear();
}

namespace {
FMap gFontMap;
}

FMap& fontMap() { return gFontMap; }

}  // namespace GLFont
}  // namespace LU

namespace {

i32 gDpi = 96;
constexpr i32 kMaxFacePixels = 65535;

void refreshDpi() {
    HDC dc = GetDC(nullptr);
    if (!dc) return;
    gDpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
}

}  // namespace

i32 glFontFaceSize(i32 size) {
    // Saturated: a large size at a high DPI lies beyond an i32.
    return dspTruncI32(static_cast<double>(static_cast<int64_t>(gDpi) * size) / 72.0);
}

LU::GLFont::FontHolder* glFontCreate(i32 kind, i32 length, const u8* data, i32 size) {
    auto* h = new LU::GLFont::FontHolder;
    if (length > 0 && data) {
        if (kind)
            h->font = new FTBitmapFont(data, static_cast<size_t>(length));
        else
            h->font = new FTPixmapFont(data, static_cast<size_t>(length));
        // Bytes FreeType cannot open leave the glyph font without a face, which FTGL does not
        // check before sizing it.
        if (h->font->Error()) {
            delete h->font;
            h->font = nullptr;
            return h;
        }
        // FreeType takes pixel sizes from 1 to 65535; a glyph font without a size would be
        // measured and drawn with null glyphs, so it is not kept.
        const i32 px = glFontFaceSize(size);
        if (px < 1 || px > kMaxFacePixels || !h->font->FaceSize(static_cast<unsigned>(px), 72)) {
            delete h->font;
            h->font = nullptr;
            const std::string msg = "Font size " + std::to_string(size) + " cannot be made (" +
                                    std::to_string(px) + " pixels; 1 to " + std::to_string(kMaxFacePixels) +
                                    " are possible)";
            LuErrLogMsg(LuDispErrID(), msg.c_str());
        }
    }
    return h;
}

FTFont* glFontGet(const char* name, i32 size) {
    if (!name) return nullptr;
    auto& fonts = LU::GLFont::fontMap().fonts;
    auto it = fonts.find(name);
    if (fonts.empty()) refreshDpi();
    if (it == fonts.end()) it = fonts.emplace(name, new LU::GLFont::Font(name)).first;
    LU::GLFont::Font* f = it->second;
    auto s = f->sizes.find(size);
    if (s == f->sizes.end()) s = f->sizes.emplace(size, glFontCreate(f->kind, f->length, f->data, size)).first;
    return s->second->font;
}

void glFontDPI(i32 dpi) {
    if (dpi != gDpi) glFontClear();
    gDpi = dpi;
}

i32 glFontDPIGet() { return gDpi; }

void glFontClear() {
    try {
        LU::GLFont::fontMap().clear();
    } catch (...) {
    }
}

void glDrawFree() {
    GlFaceScratch& s = gGlFaceScratch;
    LuMemFree(&s.vertVals);
    LuMemFree(&s.vertClass);
    LuMemFree(&s.segPts);
    s.vertCap = 0;
    s.segCap = 0;
}
