// The GL strings the library keeps, and what is decided from them.
#include "gl/context/context_strings.h"

#include <epoxy/gl.h>

#include <charconv>
#include <cstring>
#include <string>
#include <strings.h>

#include "disp/dbuf.h"
#include "disp/glcontext.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"
#include "norx_core.h"
#include "platform/platform.h"

// These texts are null until diGLStringsStore first fills them. They are owned here and released
// by diGLStringsFree.
char* LgGLVendor = nullptr;
char* LgGLRenderer = nullptr;
char* LgGLVersion = nullptr;
char* LgGLExtensions = nullptr;
double LgGLVerNum = 0.0;
i32 LgGLClampMethod = GL_CLAMP;

namespace {
// Bytes allocated for each text.
size_t gCap[4] = {0, 0, 0, 0};
// The slot order is shared with gCap and with the texts array in diGLStringsStore; change all of
// them together.
char** const kTexts[4] = {&LgGLVendor, &LgGLRenderer, &LgGLVersion, &LgGLExtensions};

typedef GLboolean (*BufferRegionEnabledFn)();
typedef GLuint (*NewBufferRegionFn)(GLenum);
typedef void (*DeleteBufferRegionFn)(GLuint);
typedef void (*ReadBufferRegionFn)(GLuint, GLint, GLint, GLsizei, GLsizei);
typedef void (*DrawBufferRegionFn)(GLuint, GLint, GLint, GLsizei, GLsizei, GLint, GLint);

// Stands in for the driver's query so that gBufferRegionEnabled can be called without a null test.
GLboolean noBufferRegions() { return 0; }

BufferRegionEnabledFn gBufferRegionEnabled = noBufferRegions;
NewBufferRegionFn gNewBufferRegion = nullptr;
DeleteBufferRegionFn gDeleteBufferRegion = nullptr;
ReadBufferRegionFn gReadBufferRegion = nullptr;
DrawBufferRegionFn gDrawBufferRegion = nullptr;

// A hit counts only between blanks or the ends of the text. Looking for "GL_EXT_texture" in
// "GL_EXT_texture3D GL_EXT_texture", the first hit is followed by "3" and rejected; the search
// resumes one character on, and the second hit ends the text and matches.
bool hasWord(const char* all, const char* word) {
    if (!all || !word || !*word) return false;
    size_t n = std::strlen(word);
    for (const char* p = std::strstr(all, word); p; p = std::strstr(p + 1, word)) {
        bool start = p == all || p[-1] == ' ';
        bool end = p[n] == '\0' || p[n] == ' ';
        if (start && end) return true;
    }
    return false;
}

// Copies text into slot i: mode 0 allocates exactly, another mode reuses a large enough block.
bool storeText(int i, i32 mode, const std::string& text) {
    char*& dst = *kTexts[i];
    size_t need = text.size() + 1;
    if (mode == 0 || !dst || need > gCap[i]) {
        // The new block is obtained before the old one is freed, so a failed allocation leaves the
        // slot with its former text and capacity.
        char* p = nullptr;
        if (LuMemAlloc(need, &p) != 0) return false;
        LuMemFree(&dst);
        dst = p;
        gCap[i] = need;
    }
    std::memcpy(dst, text.c_str(), need);
    return true;
}

template <class F>
void lookup(F* fn, const char* name) {
    *fn = reinterpret_cast<F>(wglGetProcAddress(name));
}
}  // namespace

bool diGLHasExtension(const char* name) { return hasWord(LgGLExtensions, name); }

// The prefix must not be null; an empty one matches any stored vendor. Before the vendor text is
// stored the answer is false.
bool diGLVendorIs(const char* prefix) {
    if (!LgGLVendor) return false;
    size_t n = std::strlen(prefix);
    return strncasecmp(LgGLVendor, prefix, n) == 0;
}

double diGLVersionFromText(const char* text) {
    if (!text) return 0.0;
    char buf[81];
    LuStrCpy(buf, text, sizeof buf);
    const char* p = buf;
    while (*p && !(*p >= '0' && *p <= '9')) ++p;
    const char* e = p;
    while ((*e >= '0' && *e <= '9') || *e == '.') ++e;
    double v = 0.0;
    // Parsing stops at a second point, so "4.6.0" gives 4.6. With no digit the range is empty and
    // v stays 0. Unlike strtod, from_chars ignores the locale's decimal sign.
    std::from_chars(p, e, v);
    return v;
}

void diGLVersionParse(double* out) {
    if (out) *out = diGLVersionFromText(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

// The order matters: the version decides whether the WGL names are added, and the texts must be
// stored before diGLHasExtension searches them. A failed allocation returns midway, with the
// earlier slots already replaced.
i32 diGLStringsStore(i32 mode, const DglStringsIn& in) {
    LgGLVerNum = diGLVersionFromText(in.version);
    // Colour logic operations are core from GL 1.1, so the blend extension matters only to older
    // drivers.
    if (LgGLVerNum >= 1.1) gGLDev.logicOp = 2;
    else if (hasWord(in.extensions, "GL_EXT_blend_logic_op")) gGLDev.logicOp = 1;
    else gGLDev.logicOp = 0;

    std::string ext = in.extensions ? in.extensions : "";
    // The WGL names join the GL ones behind a blank, so one whole-word search covers both.
    if (LgGLVerNum >= 1.5 && in.wglExtensions) ext += std::string(" ") + in.wglExtensions;
    // All four texts are copied before any slot is freed, so the input may point at the stored
    // texts themselves.
    const std::string texts[4] = {in.vendor ? in.vendor : "", in.renderer ? in.renderer : "",
                                  in.version ? in.version : "", ext};
    for (int i = 0; i < 4; ++i)
        if (!storeText(i, mode, texts[i])) return 1;

    if (diGLHasExtension("GL_KTX_buffer_region")) {
        lookup(&gBufferRegionEnabled, "glBufferRegionEnabled");
        lookup(&gNewBufferRegion, "glNewBufferRegion");
        lookup(&gDeleteBufferRegion, "glDeleteBufferRegion");
        lookup(&gReadBufferRegion, "glReadBufferRegion");
        lookup(&gDrawBufferRegion, "glDrawBufferRegion");
        if (!gBufferRegionEnabled) gBufferRegionEnabled = noBufferRegions;
    } else {
        gBufferRegionEnabled = noBufferRegions;
    }
    gGLDev.bufRegion = gBufferRegionEnabled() ? 1 : 0;
    LgGLClampMethod = diGLHasExtension("GL_ARB_texture_border_clamp") ? GL_CLAMP_TO_BORDER : GL_CLAMP;
    return 0;
}

namespace {
// The extension list; a core context has no GL_EXTENSIONS string and lists them one by one.
std::string glExtensionText() {
    const GLubyte* s = glGetString(GL_EXTENSIONS);
    if (s) return reinterpret_cast<const char*>(s);
    std::string out;
    // glGetStringi exists only from GL 3.0, which epoxy reports as 30.
    if (epoxy_gl_version() < 30) return out;
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i) {
        const GLubyte* e = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (!e) continue;
        if (!out.empty()) out += ' ';
        out += reinterpret_cast<const char*>(e);
    }
    return out;
}

const char* glText(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

// Needs a current context. The DglStringsIn holds bare pointers, so ext must outlive the store
// call.
i32 diGLStringsInit(i32 mode) {
    double ver = 0.0;
    diGLVersionParse(&ver);
    const std::string ext = glExtensionText();
    const char* wgl = nullptr;
    // The entry point is looked up before it is called; without it wgl stays null and only the GL
    // names are stored.
    if (ver >= 1.5 && wglGetProcAddress("wglGetExtensionsStringARB")) wgl = wglGetExtensionsStringARB(gGLDev.dc);
    DglStringsIn in{glText(GL_VENDOR), glText(GL_RENDERER), glText(GL_VERSION), ext.c_str(), wgl};
    return diGLStringsStore(mode, in);
}

i32 diGLStringsFree() {
    diGLPixelSaveBufferFree();
    diDblBufferNestFree();
    for (int i = 0; i < 4; ++i) {
        LuMemFree(kTexts[i]);
        // The capacity must fall to zero with its block, or a later store could take the slot for
        // large enough.
        gCap[i] = 0;
    }
    return 0;
}
