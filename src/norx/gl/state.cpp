/*
 * Keeps one copy of the GL state in gc and compares requests with it, so that asking for a value
 * already held costs no GL call. A setter gets the copy from cache(), which runs refresh() when
 * the copy is invalid or the context serial has changed, then hands the slot, the wanted value and
 * a small GL call to update(). Switches go there through setSwitch(), while the colour mask does
 * the same steps itself. Colours, materials and shininess bypass the comparison. Code that changes
 * these states in GL directly must be followed by QmGLResetStates, or later comparisons use old
 * values.
 */
#include <cstring>

#include "norx_gl.h"
#include "platform/wgl.h"

namespace {
// Indexes into Cache::cap. The first 19 follow the order of the table in capInfo, so both must
// change together. Lights take 19 to 26 and clip planes 27 to 32, which makes kCapCount 33.
enum Cap {
    kDepthTest,
    kBlend,
    kCullFace,
    kOffsetFill,
    kOffsetLine,
    kOffsetPoint,
    kStencilTest,
    kScissorTest,
    kTexture2D,
    kTexGenS,
    kTexGenT,
    kLighting,
    kLineSmooth,
    kLineStipple,
    kDither,
    kNormalize,
    kRescaleNormal,
    kMultisample,
    kColorLogicOp,
    kLight0,
    kClip0 = kLight0 + 8,
    kCapCount = kClip0 + 6
};

struct CapInfo {
    GLenum e;
    int minVersion;  // epoxy's encoding: 10 * major + minor
};

CapInfo capInfo(int c) {
    static const CapInfo fixed[] = {
        {GL_DEPTH_TEST, 10},         {GL_BLEND, 10},         {GL_CULL_FACE, 10},
        {GL_POLYGON_OFFSET_FILL, 11}, {GL_POLYGON_OFFSET_LINE, 11}, {GL_POLYGON_OFFSET_POINT, 11},
        {GL_STENCIL_TEST, 10},       {GL_SCISSOR_TEST, 10},  {GL_TEXTURE_2D, 10},
        {GL_TEXTURE_GEN_S, 10},      {GL_TEXTURE_GEN_T, 10}, {GL_LIGHTING, 10},
        {GL_LINE_SMOOTH, 10},        {GL_LINE_STIPPLE, 10},  {GL_DITHER, 10},
        {GL_NORMALIZE, 10},          {GL_RESCALE_NORMAL, 12}, {GL_MULTISAMPLE, 13},
        {GL_COLOR_LOGIC_OP, 11},
    };
    // The ranges are tested from the lowest up. Index 21 is not below kLight0 (19) but is below
    // kClip0 (27), so it gives GL_LIGHT0 + 2; index 29 gives GL_CLIP_PLANE0 + 2.
    if (c < kLight0) return fixed[c];
    if (c < kClip0) return {static_cast<GLenum>(GL_LIGHT0 + (c - kLight0)), 10};
    return {static_cast<GLenum>(GL_CLIP_PLANE0 + (c - kClip0)), 10};
}

const GLenum kClientArrays[2] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY};

// The copy of one context's state. The initial values are what setters compare with and return
// when no context is current; with one, refresh() reads the real state over them.
struct Cache {
    bool valid = false;
    uint64_t ctx = 0;  // the platform's serial of the context cached
    int version = 0;
    int textureUnits = 1;
    bool cap[kCapCount] = {};
    bool client[2] = {};
    bool attrib[5] = {};
    bool depthMask = true;
    bool twoSide = false;
    GLenum depthFunc = GL_LESS, cullFunc = GL_BACK, polygonMode = GL_FILL, logicOp = GL_COPY;
    int activeTexture = 0;
    QmGLBlendPair blend{GL_ONE, GL_ZERO};
    QmGLRect viewport{0, 0, 0, 0}, scissor{0, 0, 0, 0};
    bool colorMask[4] = {true, true, true, true};
    QmGLStencilFuncState stencilFunc{GL_ALWAYS, 0, ~0u};
    QmGLStencilOpState stencilOp{GL_KEEP, GL_KEEP, GL_KEEP};
    GLuint stencilMask = ~0u;
    QmGLOffset offset{0, 0};
    QmGLRGBA clearColor{0, 0, 0, 0};
    double clearDepth = 1;
    int unpackAlign = 4;
    QmGLRGBA color{1, 1, 1, 1};
    QmGLRGBA frontDiffuse{0.8f, 0.8f, 0.8f, 1}, frontSpecular{0, 0, 0, 1}, frontEmission{0, 0, 0, 1};
    QmGLRGBA backDiffuse{0.8f, 0.8f, 0.8f, 1}, backSpecular{0, 0, 0, 1};
    float shininess = 0;
    // Filled on the first request, with -1 for not asked yet. refresh() puts -1 back, so a new
    // context is asked for its own limits.
    int maxTextureSize = -1, maxFragTextures = -1;
};

// Only the latest context is remembered: going from one context to another and back, with a setter
// call in each, reads everything back each time. Nothing locks it, so setters must not run on two
// threads at once.
Cache gc;
bool gRedundant = false;
// Never set back to zero, so a caller measures a stretch of work as the difference of two
// readings. The queries made by refresh() are not counted.
long gCalls = 0;

QmGLRGBA readColor(GLenum what) {
    // GL leaves the array alone when a query fails, so these values are then the result.
    float v[4] = {0, 0, 0, 1};
    glGetFloatv(what, v);
    return {v[0], v[1], v[2], v[3]};
}
QmGLRGBA readMaterial(GLenum face, GLenum what) {
    float v[4] = {0, 0, 0, 1};
    glGetMaterialfv(face, what, v);
    return {v[0], v[1], v[2], v[3]};
}
GLenum readEnum(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    // The cast keeps the bits, which matters for the stencil masks read through here: a mask that
    // arrives as -1 becomes ~0u, all bits set.
    return static_cast<GLenum>(v);
}
QmGLRect readRect(GLenum what) {
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(what, v);
    return {v[0], v[1], v[2], v[3]};
}

// Reads every cached state back from the current context.
void refresh() {
    uint64_t ctx = PfCurrentContextSerial();
    // Starting from a fresh Cache also drops the old context's limits and puts initial values
    // wherever an older GL cannot be asked.
    gc = Cache{};
    gc.ctx = ctx;
    if (!ctx) return;  // nothing to read: stays invalid
    gc.valid = true;
    gc.version = epoxy_gl_version();
    for (int c = 0; c < kCapCount; ++c) {
        CapInfo ci = capInfo(c);
        // The version is tested first, because asking an older GL about a capability it does not
        // know raises a GL error. Such a capability counts as off.
        gc.cap[c] = gc.version >= ci.minVersion && glIsEnabled(ci.e);
    }
    for (int i = 0; i < 2; ++i) gc.client[i] = glIsEnabled(kClientArrays[i]);
    if (gc.version >= 20) {
        for (GLuint i = 0; i < 5; ++i) {
            GLint on = 0;
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
            gc.attrib[i] = on != 0;
        }
        // From 2.0 this limit counts the units of all shader stages together; from 1.3 up to 2.0
        // the fixed-function limit is used. Below 1.3 the count stays 1.
        gc.textureUnits = static_cast<int>(readEnum(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS));
    } else if (gc.version >= 13) {
        gc.textureUnits = static_cast<int>(readEnum(GL_MAX_TEXTURE_UNITS));
    }
    // GL reports the unit as an enumeration, so GL_TEXTURE0 + 2 is stored as 2, the numbering
    // QmGLActiveTexture takes.
    if (gc.version >= 13) gc.activeTexture = static_cast<int>(readEnum(GL_ACTIVE_TEXTURE) - GL_TEXTURE0);
    GLboolean b[4];
    glGetBooleanv(GL_DEPTH_WRITEMASK, b);
    gc.depthMask = b[0];
    glGetBooleanv(GL_COLOR_WRITEMASK, b);
    for (int i = 0; i < 4; ++i) gc.colorMask[i] = b[i];
    gc.twoSide = readEnum(GL_LIGHT_MODEL_TWO_SIDE) != 0;
    gc.depthFunc = readEnum(GL_DEPTH_FUNC);
    gc.cullFunc = readEnum(GL_CULL_FACE_MODE);
    // GL can answer with one mode for front faces and one for back faces, so the array needs two
    // elements. Only the front mode is kept, since QmGLPolygonMode sets both alike.
    GLint pm[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_POLYGON_MODE, pm);
    gc.polygonMode = static_cast<GLenum>(pm[0]);
    gc.logicOp = readEnum(GL_LOGIC_OP_MODE);
    gc.blend = {readEnum(GL_BLEND_SRC), readEnum(GL_BLEND_DST)};
    gc.viewport = readRect(GL_VIEWPORT);
    gc.scissor = readRect(GL_SCISSOR_BOX);
    gc.stencilFunc = {readEnum(GL_STENCIL_FUNC), static_cast<int>(readEnum(GL_STENCIL_REF)),
                      readEnum(GL_STENCIL_VALUE_MASK)};
    gc.stencilOp = {readEnum(GL_STENCIL_FAIL), readEnum(GL_STENCIL_PASS_DEPTH_FAIL),
                    readEnum(GL_STENCIL_PASS_DEPTH_PASS)};
    gc.stencilMask = readEnum(GL_STENCIL_WRITEMASK);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &gc.offset.factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &gc.offset.units);
    gc.clearColor = readColor(GL_COLOR_CLEAR_VALUE);
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &gc.clearDepth);
    gc.unpackAlign = static_cast<int>(readEnum(GL_UNPACK_ALIGNMENT));
    gc.color = readColor(GL_CURRENT_COLOR);
    gc.frontDiffuse = readMaterial(GL_FRONT, GL_DIFFUSE);
    gc.frontSpecular = readMaterial(GL_FRONT, GL_SPECULAR);
    gc.frontEmission = readMaterial(GL_FRONT, GL_EMISSION);
    gc.backDiffuse = readMaterial(GL_BACK, GL_DIFFUSE);
    gc.backSpecular = readMaterial(GL_BACK, GL_SPECULAR);
    // The front value stands for both faces, since QmGLShiny sets them together.
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &gc.shininess);
}

// The cache of the current context, read back when it is not yet trusted.
Cache& cache() {
    // Without a context valid stays false, so every call here runs refresh() and begins from the
    // initial values again. What a setter stored without a context is therefore gone at the next
    // call.
    if (!gc.valid || PfCurrentContextSerial() != gc.ctx) refresh();
    return gc;
}

bool skip(bool same) { return same && !gRedundant; }

// GL is told only when a context is current and the version has the call.
bool canCall(const Cache& c, int minVersion) { return c.valid && c.version >= minVersion; }

// The cached slot takes want, and call tells GL (one counted call) when callable; a value the
// slot holds already (same) changes nothing unless redundant calls are on. The previous value.
template <class T, class Call>
T update(T& slot, const T& want, bool same, bool callable, Call call) {
    // Copied before the write, because slot refers into the cache and the old value is the result.
    const T prev = slot;
    if (skip(same)) return prev;
    // The slot changes even when GL cannot be told. On GL 1.2 a first QmGLMutliSample(1) returns 0
    // and makes no GL call, and a second one returns 1.
    slot = want;
    if (callable) {
        call();
        ++gCalls;
    }
    return prev;
}

// A switch of the cache: want (on != 0) into slot, through enable or disable.
template <class On, class Off>
int setSwitch(bool& slot, int on, bool callable, On enable, Off disable) {
    // Any non-zero value means on, so 5 matches a slot that is already true and makes no call.
    const bool want = on != 0;
    return update(slot, want, slot == want, callable, [&] {
        if (want)
            enable();
        else
            disable();
    });
}

int setCap(int capIndex, int on) {
    Cache& c = cache();
    const CapInfo ci = capInfo(capIndex);
    // The lambdas refer to the local ci, which works because update() runs them before it returns
    // and does not keep them.
    return setSwitch(c.cap[capIndex], on, canCall(c, ci.minVersion), [&] { glEnable(ci.e); },
                     [&] { glDisable(ci.e); });
}

int setClient(int i, int on) {
    Cache& c = cache();
    // Client arrays came with GL 1.1, hence the version 11.
    return setSwitch(c.client[i], on, canCall(c, 11), [&] { glEnableClientState(kClientArrays[i]); },
                     [&] { glDisableClientState(kClientArrays[i]); });
}

// The slot number is also the GL attribute location, so the numbers passed by the QmGLAttrib
// setters must match the locations the shaders use.
int setAttrib(GLuint i, int on) {
    Cache& c = cache();
    return setSwitch(c.attrib[i], on, canCall(c, 20), [&] { glEnableVertexAttribArray(i); },
                     [&] { glDisableVertexAttribArray(i); });
}

// Compares exactly, with no tolerance, so the smallest difference in one component is sent to GL.
// A NaN never equals itself and is therefore sent each time.
bool sameRGBA(const QmGLRGBA& a, const QmGLRGBA& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The member pointer picks the colour to replace, so one routine serves all five material setters.
// A null rgba changes nothing and returns the last colour, which lets a caller just read it.
QmGLRGBA setMaterial(QmGLRGBA Cache::*field, GLenum face, GLenum what, const float* rgba) {
    Cache& c = cache();
    QmGLRGBA prev = c.*field;
    if (!rgba) return prev;
    c.*field = {rgba[0], rgba[1], rgba[2], rgba[3]};
    if (c.valid) {
        glMaterialfv(face, what, rgba);
        ++gCalls;
    }
    return prev;
}

// Every QmGLColor overload ends here, with its components as floats on GL's scale of 0 to 1.
// Values outside that range are stored and sent as they are.
QmGLRGBA setColor(float r, float g, float b, float a) {
    Cache& c = cache();
    QmGLRGBA prev = c.color;
    c.color = {r, g, b, a};
    if (c.valid) {
        glColor4f(r, g, b, a);
        ++gCalls;
    }
    return prev;
}
}  // namespace

int QmGLDepthTest(int on) { return setCap(kDepthTest, on); }
int QmGLBlend(int on) { return setCap(kBlend, on); }
int QmGLCullFace(int on) { return setCap(kCullFace, on); }
int QmGLPolygonOffsetFill(int on) { return setCap(kOffsetFill, on); }
int QmGLPolygonOffsetLine(int on) { return setCap(kOffsetLine, on); }
int QmGLPolygonOffsetPoint(int on) { return setCap(kOffsetPoint, on); }
int QmGLStencilTest(int on) { return setCap(kStencilTest, on); }
int QmGLScissorTest(int on) { return setCap(kScissorTest, on); }
int QmGLTexture2D(int on) { return setCap(kTexture2D, on); }
int QmGLTextureGenS(int on) { return setCap(kTexGenS, on); }
int QmGLTextureGenT(int on) { return setCap(kTexGenT, on); }
int QmGLLighting(int on) { return setCap(kLighting, on); }
int QmGLLineSmooth(int on) { return setCap(kLineSmooth, on); }
int QmGLLineStipple(int on) { return setCap(kLineStipple, on); }
int QmGLDither(int on) { return setCap(kDither, on); }
int QmGLNormalize(int on) { return setCap(kNormalize, on); }
int QmGLRescaleNormal(int on) { return setCap(kRescaleNormal, on); }
int QmGLMutliSample(int on) { return setCap(kMultisample, on); }
int QmGLColorLogicOp(int on) { return setCap(kColorLogicOp, on); }
// The bound protects the neighbouring slots: kLight0 + 8 is kClip0, so index 8 would switch a clip
// plane. A refused index returns 0, the same as a light that was off.
int QmGLLight(int index, int on) { return index >= 0 && index < 8 ? setCap(kLight0 + index, on) : 0; }
// Index 6 would give kCapCount, one past the end of Cache::cap.
int QmGLClipPlane(int index, int on) { return index >= 0 && index < 6 ? setCap(kClip0 + index, on) : 0; }

int QmGLDepthMask(int on) {
    Cache& c = cache();
    // glDepthMask has been in GL since 1.0, so a current context is enough and no version is
    // tested. The same holds for the other setters that pass c.valid alone.
    return setSwitch(c.depthMask, on, c.valid, [] { glDepthMask(GL_TRUE); }, [] { glDepthMask(GL_FALSE); });
}

int QmGLLightModel2Side(int on) {
    Cache& c = cache();
    return setSwitch(c.twoSide, on, c.valid, [] { glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1); },
                     [] { glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0); });
}

int QmGLClientStateVertex(int on) { return setClient(0, on); }
int QmGLClientStateNormal(int on) { return setClient(1, on); }
int QmGLAttribVertex(int on) { return setAttrib(0, on); }
int QmGLAttribNormal(int on) { return setAttrib(1, on); }
int QmGLAttribTexture(int on) { return setAttrib(2, on); }
int QmGLAttribCurvature(int on) { return setAttrib(3, on); }
int QmGLAttribThickness(int on) { return setAttrib(4, on); }

GLenum QmGLDepthFunc(GLenum func) {
    Cache& c = cache();
    return update(c.depthFunc, func, c.depthFunc == func, c.valid, [&] { glDepthFunc(func); });
}

GLenum QmGLCullFunc(GLenum mode) {
    Cache& c = cache();
    return update(c.cullFunc, mode, c.cullFunc == mode, c.valid, [&] { glCullFace(mode); });
}

GLenum QmGLPolygonMode(GLenum mode) {
    Cache& c = cache();
    return update(c.polygonMode, mode, c.polygonMode == mode, c.valid, [&] { glPolygonMode(GL_FRONT_AND_BACK, mode); });
}

GLenum QmGLLogicOp(GLenum op) {
    Cache& c = cache();
    return update(c.logicOp, op, c.logicOp == op, c.valid, [&] { glLogicOp(op); });
}

int QmGLActiveTexture(int unit) {
    Cache& c = cache();
    // GL would reject a unit it lacks and keep its old one while the cache took the new one, so
    // returning first keeps the two in agreement. Below 1.3, and without a context, only unit 0
    // gets past this test.
    if (unit < 0 || unit >= (c.version >= 13 ? c.textureUnits : 1)) return c.activeTexture;
    return update(c.activeTexture, unit, c.activeTexture == unit, canCall(c, 13), [&] { glActiveTexture(GL_TEXTURE0 + unit); });
}

QmGLBlendPair QmGLBlendFunc(GLenum src, GLenum dst) {
    Cache& c = cache();
    // The two factors form one state: a change in either sends both, and both come back as the
    // previous pair.
    return update(c.blend, {src, dst}, c.blend.src == src && c.blend.dst == dst, c.valid, [&] { glBlendFunc(src, dst); });
}

// With a source alpha of 0.25 the result is 0.25 of the new colour plus 0.75 of the colour already
// there.
QmGLBlendPair QmGLBlendFuncTrans() { return QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }

QmGLOffset QmGLPolygonOffset(float factor, float units) {
    Cache& c = cache();
    // glPolygonOffset needs GL 1.1, like the three offset switches in capInfo.
    return update(c.offset, {factor, units}, c.offset.factor == factor && c.offset.units == units, canCall(c, 11),
                  [&] { glPolygonOffset(factor, units); });
}

namespace {
bool sameRect(const QmGLRect& a, int x, int y, int w, int h) {
    return a.x == x && a.y == y && a.width == w && a.height == h;
}
}  // namespace

QmGLRect QmGLViewport(int x, int y, int width, int height) {
    Cache& c = cache();
    // GL rejects a negative size and keeps its old viewport, so the cache must keep it too. A size
    // of zero is valid and goes through.
    if (width < 0 || height < 0) return c.viewport;
    return update(c.viewport, {x, y, width, height}, sameRect(c.viewport, x, y, width, height), c.valid,
                  [&] { glViewport(x, y, width, height); });
}

QmGLRect QmGLScissor(int x, int y, int width, int height) {
    Cache& c = cache();
    if (width < 0 || height < 0) return c.scissor;
    return update(c.scissor, {x, y, width, height}, sameRect(c.scissor, x, y, width, height), c.valid,
                  [&] { glScissor(x, y, width, height); });
}

int QmGLColorMask(int r, int g, int b, int a) {
    Cache& c = cache();
    // Packing both masks into integers lets one comparison cover all four channels. With every
    // channel but green on, the value is 1 + 4 + 8 = 13.
    int prev = (c.colorMask[0] ? 1 : 0) | (c.colorMask[1] ? 2 : 0) | (c.colorMask[2] ? 4 : 0) | (c.colorMask[3] ? 8 : 0);
    int want = (r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0);
    if (skip(prev == want)) return prev;
    // Unpacks the bits again: for 13, (13 >> 1) & 1 is 0, so green is off, and the other three
    // come out as 1.
    for (int i = 0; i < 4; ++i) c.colorMask[i] = (want >> i) & 1;
    if (c.valid) {
        glColorMask(r ? GL_TRUE : GL_FALSE, g ? GL_TRUE : GL_FALSE, b ? GL_TRUE : GL_FALSE, a ? GL_TRUE : GL_FALSE);
        ++gCalls;
    }
    return prev;
}

QmGLStencilFuncState QmGLStencilFunc(GLenum func, int ref, GLuint mask) {
    Cache& c = cache();
    // This refers to the slot that update() overwrites. The comparison below is still made with
    // the old values, since arguments are evaluated before the call begins.
    const QmGLStencilFuncState& now = c.stencilFunc;
    return update(c.stencilFunc, {func, ref, mask}, now.func == func && now.ref == ref && now.mask == mask, c.valid,
                  [&] { glStencilFunc(func, ref, mask); });
}

QmGLStencilOpState QmGLStencilOp(GLenum sfail, GLenum dpfail, GLenum dppass) {
    Cache& c = cache();
    const QmGLStencilOpState& now = c.stencilOp;
    return update(c.stencilOp, {sfail, dpfail, dppass}, now.sfail == sfail && now.dpfail == dpfail && now.dppass == dppass,
                  c.valid, [&] { glStencilOp(sfail, dpfail, dppass); });
}

GLuint QmGLStencilMask(GLuint mask) {
    Cache& c = cache();
    return update(c.stencilMask, mask, c.stencilMask == mask, c.valid, [&] { glStencilMask(mask); });
}

double QmGLClearDepth(double depth) {
    Cache& c = cache();
    return update(c.clearDepth, depth, c.clearDepth == depth, c.valid, [&] { glClearDepth(depth); });
}

QmGLRGBA QmGLClearColor(float r, float g, float b, float a) {
    Cache& c = cache();
    const QmGLRGBA want{r, g, b, a};
    return update(c.clearColor, want, sameRGBA(c.clearColor, want), c.valid, [&] { glClearColor(r, g, b, a); });
}
QmGLRGBA QmGLClearColor(double r, double g, double b, double a) {
    return QmGLClearColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}
QmGLRGBA QmGLClearColor(uint8_t r, uint8_t g, uint8_t b) { return QmGLClearColor(r, g, b, uint8_t(255)); }
QmGLRGBA QmGLClearColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Dividing by a float selects the float overload, so this does not call itself. A byte of 51
    // becomes 0.2 and 255 becomes exactly 1.
    return QmGLClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

int QmGLPixelStoreUnpack(int alignment) {
    Cache& c = cache();
    // GL accepts only these four row alignments and keeps its old one for any other, so the cache
    // is left alone as well.
    if (alignment != 1 && alignment != 2 && alignment != 4 && alignment != 8) return c.unpackAlign;
    return update(c.unpackAlign, alignment, c.unpackAlign == alignment, c.valid, [&] { glPixelStorei(GL_UNPACK_ALIGNMENT, alignment); });
}

QmGLRGBA QmGLColor(uint8_t r, uint8_t g, uint8_t b) { return setColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
QmGLRGBA QmGLColor(float r, float g, float b) { return setColor(r, g, b, 1.0f); }
QmGLRGBA QmGLColor(double r, double g, double b) {
    return setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
QmGLRGBA QmGLColor(float r, float g, float b, float a) { return setColor(r, g, b, a); }
QmGLRGBA QmGLColor(double r, double g, double b, double a) {
    return setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

QmGLRGBA QmGLFrontColorDiffuse(const float* v) { return setMaterial(&Cache::frontDiffuse, GL_FRONT, GL_DIFFUSE, v); }
QmGLRGBA QmGLFrontColorSpecular(const float* v) { return setMaterial(&Cache::frontSpecular, GL_FRONT, GL_SPECULAR, v); }
QmGLRGBA QmGLFrontColorEmission(const float* v) { return setMaterial(&Cache::frontEmission, GL_FRONT, GL_EMISSION, v); }
QmGLRGBA QmGLBackColorDiffuse(const float* v) { return setMaterial(&Cache::backDiffuse, GL_BACK, GL_DIFFUSE, v); }
QmGLRGBA QmGLBackColorSpecular(const float* v) { return setMaterial(&Cache::backSpecular, GL_BACK, GL_SPECULAR, v); }

float QmGLShiny(float shininess) {
    Cache& c = cache();
    float prev = c.shininess;
    c.shininess = shininess;
    if (c.valid) {
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
        ++gCalls;
    }
    return prev;
}

int QmGLMaxTextureSize() {
    Cache& c = cache();
    // The 0 given without a context does not last: cache() starts afresh on the next call, and the
    // limit is asked for once a context is current.
    if (c.maxTextureSize < 0) c.maxTextureSize = c.valid ? static_cast<int>(readEnum(GL_MAX_TEXTURE_SIZE)) : 0;
    return c.maxTextureSize;
}

int QmGLMaxFragTextures() {
    Cache& c = cache();
    // Asked once per read-back. From 2.0 the limit is that of the fragment stage alone, unlike the
    // combined count in textureUnits; before 1.3 GL has a single unit.
    if (c.maxFragTextures < 0) {
        if (!c.valid)
            c.maxFragTextures = 0;
        else if (c.version >= 20)
            c.maxFragTextures = static_cast<int>(readEnum(GL_MAX_TEXTURE_IMAGE_UNITS));
        else if (c.version >= 13)
            c.maxFragTextures = static_cast<int>(readEnum(GL_MAX_TEXTURE_UNITS));
        else
            c.maxFragTextures = 1;
    }
    return c.maxFragTextures;
}

void QmGLResetStates() {
    // Marking the cache invalid first covers the case of no current context: nothing can be read
    // now, and the next setter called with a context reads the state back.
    gc.valid = false;
    if (PfCurrentContextSerial()) refresh();
}

int QmGLRedundant(int on) {
    int prev = gRedundant ? 1 : 0;
    // Turning this on sends nothing by itself; values reach GL again only as their setters are
    // called.
    gRedundant = on != 0;
    return prev;
}

long QmGLCallCount() { return gCalls; }
