// The background settings: window and sheet colours, the gradient and the background image.
#include <cstring>

#include "core/disp_err.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/glcontext.h"
#include "norx_core.h"

namespace {


// Replaces one colour of LgEnvDsp, and only when its key can be read. Each component is narrowed
// to a byte.
void readColor(const char* key, int entry) {
    i32 r, g, b;
    if (LuConfigRGB(key, &r, &g, &b) == 0)
        LgEnvDsp.colors[entry] = _Dcolor{static_cast<u8>(r), static_cast<u8>(g), static_cast<u8>(b)};
}

void readKeys() {
    readColor("Lu.GfxBkgdColor", kClrBackground);
    readColor("Lu.GfxShtBkgdColor", kClrSheetBg);
    readColor("Lu.GradientColorSW", kClrGradSW);
    readColor("Lu.GradientColorSE", kClrGradSE);
    readColor("Lu.GradientColorNE", kClrGradNE);
    readColor("Lu.GradientColorNW", kClrGradNW);
    i32 v;
    if (LuConfigYesOrNo("Lu.GradientBkgd", &v) == 0) LgEnvDsp.gradient = static_cast<u8>(v);

    if (LuConfigString("Lu.BkgdImageName", sizeof LgBkgdImage.path, LgBkgdImage.path) == 0) {
        // Naming an image switches it on; "Lu.BkgdImageOn" can then override that. Without a name
        // the image is off whatever that key says.
        LgBkgdImage.on = 1;
        if (LuConfigYesOrNo("Lu.BkgdImageOn", &v) == 0) LgBkgdImage.on = static_cast<u8>(v);
    } else {
        LgBkgdImage.on = 0;
    }
    i32 mode = LuConfigOpt("Lu.BkgdImageMode", "center,tile,stretch,fixed-x,fixed-y");
    // Modes count from 1 in list order, so no match means "center".
    LgBkgdImage.mode = mode > 0 ? mode : 1;
    double size;
    if (LuConfigVal("Lu.BkgdImageSize", &size) == 0) LgBkgdImage.size = size;
}

// An image that is not where its path says is looked for by its file name on the search path.
void checkImage() {
    DbkgdImage& im = LgBkgdImage;
    // Nothing to search for when the image is off, has no path or is already in place.
    if (!im.on || !im.path[0] || LuFileExists(im.path)) return;
    // The search works on a copy, so the message below can still show the configured path.
    char name[sizeof im.path];
    if (LuPathName(im.path, name, sizeof name) == 0 && DmPathFind(name, sizeof name)) {
        LuStrCpy(im.path, name, sizeof im.path);
        return;
    }
    dspErr(202, im.path);
    // Only the path is cleared; the on flag and the mode keep their values.
    im.path[0] = 0;
}

}  // namespace

// Applies the settings held in the globals, reading the keys first when read is nonzero. The keys
// must come first because diColorInit works from LgEnvDsp.
i32 LuDispBgInit(i32 read) {
    if (read) readKeys();
    diColorInit(&LgEnvDsp);
    checkImage();
    return 0;
}

// A null record asks for the image mode only. A filled one is marked valid, so it can be handed
// back to LuDispBgSet later; the sheet background colour is not part of it.
i32 LuDispBgGet(DbkgdRec* rec) {
    if (!rec) return LgBkgdImage.mode;
    rec->valid = 1;
    rec->flags = static_cast<u8>((LgEnvDsp.gradient ? kBkgdGradient : 0) | (LgBkgdImage.on ? kBkgdImage : 0));
    rec->window = LgEnvDsp.colors[kClrBackground];
    rec->sw = LgEnvDsp.colors[kClrGradSW];
    rec->se = LgEnvDsp.colors[kClrGradSE];
    rec->ne = LgEnvDsp.colors[kClrGradNE];
    rec->nw = LgEnvDsp.colors[kClrGradNW];
    rec->mode = static_cast<int8_t>(LgBkgdImage.mode);
    rec->size = LgBkgdImage.size;
    std::memcpy(rec->path, LgBkgdImage.path, sizeof rec->path);
    return LgBkgdImage.mode;
}

void LuDispBgSet(const DbkgdRec* rec) {
    // A record that was never marked valid changes nothing.
    if (!rec || !rec->valid) return;
    LgEnvDsp.gradient = rec->flags & kBkgdGradient ? 1 : 0;
    LgBkgdImage.on = rec->flags & kBkgdImage ? 1 : 0;
    LgEnvDsp.colors[kClrBackground] = rec->window;
    LgEnvDsp.colors[kClrGradSW] = rec->sw;
    LgEnvDsp.colors[kClrGradSE] = rec->se;
    LgEnvDsp.colors[kClrGradNE] = rec->ne;
    LgEnvDsp.colors[kClrGradNW] = rec->nw;
    // The host's path may lack its terminating zero.
    std::memcpy(LgBkgdImage.path, rec->path, sizeof LgBkgdImage.path - 1);
    LgBkgdImage.path[sizeof LgBkgdImage.path - 1] = 0;
    LgBkgdImage.mode = rec->mode;
    LgBkgdImage.size = rec->size;
    // Passing 0 matters: reading the keys again would overwrite the values just taken from the
    // record.
    LuDispBgInit(0);
}
