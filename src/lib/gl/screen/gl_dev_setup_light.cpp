// The screen device's light entry: a light record becomes an OpenGL light.
#include <algorithm>
#include <iterator>

#include <epoxy/gl.h>

#include "disp/glscreen.h"
#include "disp/gllevel.h"
#include "gl/screen/gl_dev_setup.h"
#include "norx_gl.h"

namespace {

// Turns light records into fixed-function GL lights, one GL light for each index; from display
// level 32 on it does nothing. Ambient records take no GL light: their colours are kept in an
// array and summed into the scene's global ambient. The kinds remembered for each index tell when
// that sum must be renewed. GL transforms positions by the model-view matrix current at the call,
// so the view matrix must be loaded before a world-fixed light is set.
enum : u8 { kOff = 0, kAmbient = 1, kWorldDir = 2, kPoint = 3, kSpot = 4, kEye = 5, kEyeDir = 6, kEyeSpot = 7 };

u8 gKind[kMaxLights] = {};                 // kind last given to GL, 0 off
// An entry counts only while the kind at the same index is ambient; otherwise it may hold an old
// colour.
float gAmbient[kMaxLights][3] = {};

// The unit vector of (-1, 1, 5): the eye light shines from above left of the viewer.
constexpr float kEyeLightPos[4] = {-0.19245f, 0.19245f, 0.96225f, 0.0f};

void attenuation(GLenum l, const DlightRec& L) {
    glLightf(l, GL_CONSTANT_ATTENUATION, L.attConst);
    glLightf(l, GL_LINEAR_ATTENUATION, L.attLinear);
    glLightf(l, GL_QUADRATIC_ATTENUATION, L.attQuad);
}

// The record holds the full cone angle and GL takes half of it, so 60 degrees gives a cutoff of
// 30. The cutoff is handed back because the caller sends one for every light it switches on.
void spot(GLenum l, const DlightRec& L, float& cutoff) {
    cutoff = L.spotAngle / 2;
    glLightfv(l, GL_SPOT_DIRECTION, L.dir);
    glLightf(l, GL_SPOT_EXPONENT, L.spotExponent);
}

// Runs f with the identity model-view matrix, so that positions are given in eye space.
template <class F>
void inEyeSpace(F f) {
    // These calls act on the current matrix mode, which must be GL_MODELVIEW.
    glPushMatrix();
    glLoadIdentity();
    f();
    glPopMatrix();
}

// The sum is built afresh from all ambient lights, so one that is switched off leaves no trace.
// Two reds of 0.7 and 0.5 add to 1.2 and are clamped to 1.
void updateGlobalAmbient() {
    float sum[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < kMaxLights; ++i)
        if (gKind[i] == kAmbient)
            for (int c = 0; c < 3; ++c) sum[c] += gAmbient[i][c];
    for (int c = 0; c < 3; ++c) sum[c] = std::min(sum[c], 1.0f);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sum);
}

}  // namespace

// Clears the remembered state only; nothing is sent to GL.
void dspGLLightStateReset() {
    std::fill(std::begin(gKind), std::end(gKind), kOff);
    for (auto& a : gAmbient) a[0] = a[1] = a[2] = 0.0f;
}

i32 diGLDevSetLight(i32 i, const DlightRec* L) {
    if (LgDisplayLevel >= 32) return 0;   // the shaders light the scene
    if (i < 0 || i >= kMaxLights) return 0;
    const GLenum l = GL_LIGHT0 + i;
    // Read before the kind is overwritten, so that the end of the call can tell whether an ambient
    // light was replaced.
    const u8 previous = gKind[i];

    if (!L->on) {
        QmGLLight(i, 0);
        gKind[i] = kOff;
    } else {
        const float k = L->intensity / 255.0f;
        const float color[4] = {L->color[0] * k, L->color[1] * k, L->color[2] * k, 1.0f};
        const float none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        const float* specular = L->noSpecular ? none : color;
        float cutoff = 180.0f;
        if (L->kind == kAmbient) {
            std::copy(color, color + 3, gAmbient[i]);
            QmGLLight(i, 0);
            gKind[i] = kAmbient;
        } else {
            switch (L->kind) {
            case kWorldDir: {
                // The fourth component 0 makes this a direction towards the light, so the
                // direction in which it shines is negated.
                const float pos[4] = {-L->dir[0], -L->dir[1], -L->dir[2], 0.0f};
                glLightfv(l, GL_POSITION, pos);
                break;
            }
            case kSpot:
                spot(l, *L, cutoff);
                // A spot light also needs the position and attenuation of a point light.
                [[fallthrough]];
            case kPoint: {
                const float pos[4] = {L->pos[0], L->pos[1], L->pos[2], 1.0f};
                glLightfv(l, GL_POSITION, pos);
                attenuation(l, *L);
                break;
            }
            case kEye:
                inEyeSpace([&] { glLightfv(l, GL_POSITION, kEyeLightPos); });
                break;
            case kEyeDir:
                inEyeSpace([&] {
                    const float pos[4] = {-L->dir[0], -L->dir[1], -L->dir[2], 0.0f};
                    glLightfv(l, GL_POSITION, pos);
                });
                break;
            case kEyeSpot:
                inEyeSpace([&] {
                    const float pos[4] = {L->pos[0], L->pos[1], L->pos[2], 0.0f};
                    glLightfv(l, GL_POSITION, pos);
                    spot(l, *L, cutoff);
                    attenuation(l, *L);
                });
                break;
            default:
                break;
            }
            glLightfv(l, GL_DIFFUSE, color);
            glLightfv(l, GL_SPECULAR, specular);
            // GL keeps the cutoff of an earlier spot light at this index, so other kinds send 180,
            // which lights in every direction.
            glLightf(l, GL_SPOT_CUTOFF, cutoff);
            QmGLLight(i, 1);
            gKind[i] = L->kind;
        }
    }
    // This must follow the update of the kind, which the sum reads. The previous kind covers an
    // ambient light that turns into another one.
    if (L->kind == kAmbient || previous == kAmbient) updateGlobalAmbient();
    return 0;
}

void diLightingSet(i32 on) { QmGLLighting(on ? 1 : 0); }
