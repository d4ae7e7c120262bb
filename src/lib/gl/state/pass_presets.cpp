// Drawing-pass presets: each sets the GL state of one pass through the cached setters and
// writes the drawing-pass markers that tell the entity code which pass is running.
#include "gl/state/pass_presets.h"

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "norx_gl.h"

namespace {

// Sets the GL state of each drawing pass and records in the shared markers which pass is running.
// Presets are built from common heads, faceStart for most faces and lineCommon for lines, and then
// adjust blending, culling or depth before writing the markers. They overwrite state and restore
// nothing, so a later preset has to set whatever it relies on.
void markers(u8 hidden, i32 kind, i32 code, u8 skip) {
    DspPassVars& p = QmDispPubVars::get()->pass;
    p.hiddenLine = hidden;
    p.passKind = kind;
    p.passCode = code;
    p.skipEntities = skip;
}

void colorMask(int on) { QmGLColorMask(on, on, on, on); }

void trans() { QmGLBlendFuncTrans(); }

// Only level 1 smooths lines here; other levels count as off.
bool antiAlias() { return LgAntiAliasLevel == 1; }

// Lit, back faces culled, filled, colour written, face set-up.
void faceStart() {
    dspPassLight(1);
    // Culling is now on, so a preset that shows both sides must call dspPassCullOff afterwards.
    dspPassCullOn(GL_BACK);
    QmGLPolygonMode(GL_FILL);
    colorMask(1);
    dspPassSetupFace();
}

// The depth state of the face presets: tested and written, polygon offset (1, 1).
void faceDepth(int mask) {
    QmGLDepthTest(1);
    QmGLDepthMask(mask);
    QmGLDepthFunc(GL_LEQUAL);
    QmGLPolygonOffsetFill(1);
    // The offset pushes faces slightly back, so that edges drawn later at the same depth without
    // offset pass GL_LEQUAL instead of flickering.
    QmGLPolygonOffset(1.0f, 1.0f);
}

// Facet presets share their head up to the depth function; the offset stays off.
void facetHead(int depthMask, GLenum func) {
    faceStart();
    QmGLDepthTest(1);
    QmGLDepthMask(depthMask);
    QmGLDepthFunc(func);
    QmGLPolygonOffsetFill(0);
}

// Sets neither the light nor the depth test switch; both stay as the preceding preset left them.
void faceAllTail(GLenum func) {
    QmGLPolygonMode(GL_FILL);
    colorMask(1);
    dspPassSetupFace();
    QmGLDepthMask(1);
    QmGLDepthFunc(func);
    QmGLPolygonOffsetFill(1);
    QmGLPolygonOffset(1.0f, 1.0f);
    QmGLBlend(0);
    dspPassCullOff();
    markers(0, kPassKindFace, kPassFaceAll, 1);
}

void faceTrans(int depthMask, GLenum lastCull) {
    faceStart();
    faceDepth(depthMask);
    // Replaces the (1, 1) offset from faceDepth, so it must follow it; likewise the cull call
    // below replaces the one from faceStart.
    QmGLPolygonOffset(0.5f, 1.0f);
    QmGLBlend(1);
    trans();
    dspPassCullOn(lastCull);
    markers(0, kPassKindFace, kPassTransparent, 1);
}

// Depth tested and written, no offset, unlit, colour, no shader, wire set-up.
void lineCommon(int depthMask, GLenum func) {
    QmGLDepthTest(1);
    QmGLDepthMask(depthMask);
    QmGLDepthFunc(func);
    QmGLPolygonOffsetFill(0);
    dspPassLight(0);
    colorMask(1);
    diShaderOff();
    dspPassSetupWire();
}

void lineHead() {
    lineCommon(1, GL_LEQUAL);
    if (antiAlias()) {
        // Smoothing puts edge coverage into alpha, which shows only with blending on.
        QmGLLineSmooth(1);
        QmGLBlend(1);
        trans();
    } else {
        QmGLLineSmooth(0);
        QmGLBlend(0);
    }
}

// Lines behind what is drawn: only where the depth test fails, blended, no depth writes.
void throughHead() {
    // GL_GREATER passes fragments farther away than the stored depth, the hidden parts. Depth
    // writes are off, since they would replace the nearer surface with the line behind it.
    lineCommon(0, GL_GREATER);
    QmGLLineSmooth(antiAlias() ? 1 : 0);
    QmGLBlend(1);
    trans();
    QmGLBlend(1);
    trans();
}

void faceOrWireSetup() {
    // With geometry shaders on, edges are drawn through the face set-up. This call must follow the
    // line head, which has already chosen the wire set-up.
    if (LgGeomShdrEnable) dspPassSetupFace();
    else dspPassSetupWire();
}

}  // namespace

void dspPassLight(i32 on) {
    // The hook is optional; without it the call does nothing.
    if (LgDspUtil.lighting) LgDspUtil.lighting(on);
}
void dspPassSetupFace() {
    if (LgDspSetup.setupFace) LgDspSetup.setupFace();
}
void dspPassSetupWire() {
    if (LgDspSetup.setupWire) LgDspSetup.setupWire();
}
void dspPassCullOn(GLenum face) {
    QmGLCullFace(1);
    QmGLCullFunc(face);
    // The marker must follow the GL state, which is why the presets cull through this pair.
    QmDispPubVars::get()->pass.culling = 1;
}
void dspPassCullOff() {
    QmGLCullFace(0);
    QmDispPubVars::get()->pass.culling = 0;
}

// ---------------------------------------------------------------------------------------------
// Culling

void diDrawSetupCullBack() { dspPassCullOn(GL_BACK); }
void diDrawSetupCullFront() { dspPassCullOn(GL_FRONT); }
void diDrawSetupCullNone() { dspPassCullOff(); }
// Changes only the GL switch: the cull side and the culling marker keep their values.
void diDrawSetupCullFace(i32 on) { QmGLCullFace(on ? 1 : 0); }
void diDrawSetupEdgeLight() {
    dspPassLight(1);
    QmGLClientStateNormal(1);
}

// ---------------------------------------------------------------------------------------------
// Faces and facets

void diDrawSetupFaceOpaque() {
    faceStart();
    faceDepth(1);
    QmGLBlend(0);
    markers(0, kPassKindFace, kPassFaceOpaque, 0);
}

void diDrawSetupFaceAll() {
    faceStart();
    faceDepth(1);
    QmGLBlend(0);
    // Undoes the culling from faceStart, so that both sides are drawn.
    dspPassCullOff();
    markers(0, kPassKindFace, kPassFaceAll, 1);
}

void diDrawSetupFaceFrontAll() { faceAllTail(GL_LEQUAL); }
// With GL_GEQUAL the farthest surface wins. The stored depths must start low for this: over the
// usual clear value of 1 only fragments at the far plane would pass.
void diDrawSetupFaceBackAll() { faceAllTail(GL_GEQUAL); }

void diDrawSetupFaceTransFront() { faceTrans(1, GL_BACK); }
// Keeps only back faces and writes no depth, so they do not hide what is drawn after them.
void diDrawSetupFaceTransBack() { faceTrans(0, GL_FRONT); }

void diDrawSetupFacetsOpaque() {
    facetHead(1, GL_LEQUAL);
    QmGLBlend(0);
    markers(0, kPassKindFacet, kPassFacetsOpaque, 0);
}

void diDrawSetupFacetsThruFace() {
    // Shows only facets that lie behind stored depth, blended and without changing that depth.
    facetHead(0, GL_GREATER);
    QmGLBlend(1);
    trans();
    markers(0, kPassKindFacet, kPassFacetsThruFace, 0);
}

void diDrawSetupFacetsTransFront() {
    facetHead(1, GL_LEQUAL);
    QmGLBlend(1);
    trans();
    dspPassCullOn(GL_BACK);
    markers(0, kPassKindFacet, kPassTransparent, 1);
}

void diDrawSetupFacetsTransBack() {
    facetHead(0, GL_LEQUAL);
    QmGLBlend(1);
    trans();
    dspPassCullOn(GL_FRONT);
    markers(0, kPassKindFacet, kPassTransparent, 1);
}

void diDrawSetupGUIFacets() {
    diDrawSetupFacetsOpaque();
    // Must come after the call, which writes the plain facet code through markers.
    QmDispPubVars::get()->pass.passCode = kPassGuiFacets;
}

void diDrawSetupGUIFacetsThruFace() {
    diDrawSetupFacetsThruFace();
    QmDispPubVars::get()->pass.passCode = kPassGuiFacetsThruFace;
}

void diDrawSetupHiddenSetup() {
    QmGLDepthTest(1);
    QmGLDepthMask(1);
    QmGLDepthFunc(GL_LEQUAL);
    QmGLPolygonOffsetFill(1);
    // A larger offset than the (1, 1) of ordinary faces, leaving more room for lines on the
    // surface.
    QmGLPolygonOffset(3.0f, 1.0f);
    dspPassLight(0);
    QmGLBlend(0);
    dspPassCullOff();
    QmGLPolygonMode(GL_FILL);
    // With colour writes off this pass fills only the depth buffer, against which later lines are
    // tested.
    colorMask(0);
    diShaderOff();
    dspPassSetupFace();
    markers(0, kPassKindFace, kPassHiddenSetup, 0);
}

void diDrawSetupColorPickFace() {
    // The face colour carries an id here, so whatever could alter it is switched off: shader,
    // light, smoothing, blending and dithering.
    diShaderOff();
    dspPassLight(0);
    dspPassCullOn(GL_BACK);
    QmGLPolygonMode(GL_FILL);
    colorMask(1);
    QmGLPolygonOffsetFill(0);
    QmGLLineSmooth(0);
    QmGLBlend(0);
    QmGLDither(0);
    QmGLDepthTest(1);
    QmGLDepthMask(1);
    QmGLDepthFunc(GL_LEQUAL);
    markers(0, kPassKindFace, kPassFaceOpaque, 0);
}

// ---------------------------------------------------------------------------------------------
// Lines

void diDrawSetupFaceFacetEdges() {
    lineHead();
    dspPassCullOff();
    if (LgGeomShdrEnable) {
        dspPassSetupFace();
        QmGLPolygonMode(GL_FILL);
    } else {
        dspPassSetupWire();
        // Without geometry shaders the polygon outlines serve as the edges. The mode outlasts this
        // pass until a preset sets GL_FILL again, which the wire presets do not.
        QmGLPolygonMode(GL_LINE);
    }
    markers(0, kPassKindFace, kPassFaceFacetEdges, 0);
}

void diDrawSetupFaceSilhouettes() {
    lineHead();
    dspPassCullOff();
    faceOrWireSetup();
    markers(0, kPassKindFace, kPassFaceSilhouettes, 0);
}

void diDrawSetupFaceSilhouettesHidden() {
    throughHead();
    faceOrWireSetup();
    // The hidden marker also makes diGLDevObjText3 switch to the pixel font.
    markers(1, kPassKindFace, kPassFaceSilhouettesHidden, 0);
}

void diDrawSetupWire() {
    lineHead();
    markers(0, kPassKindLine, kPassWire, 0);
}

void diDrawSetupGUIWire() {
    lineHead();
    markers(0, kPassKindLine, kPassGuiWire, 0);
}

void diDrawSetupWireHidden() {
    throughHead();
    markers(1, kPassKindLine, kPassWireHidden, 0);
}

void diDrawSetupWireThruFace() {
    throughHead();
    // Same GL state as the hidden wire pass, but the hidden marker stays 0, so object text keeps
    // the normal font.
    markers(0, kPassKindLine, kPassWireThruFace, 0);
}

void diDrawSetupGUIWireThruFace() {
    throughHead();
    markers(0, kPassKindLine, kPassGuiWireThruFace, 0);
}
