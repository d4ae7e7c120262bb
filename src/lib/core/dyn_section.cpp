// The dynamic section's record: construction, the plain accessors, save and restore, and
// the profile-section switches.
#include "disp/DynSection.h"

#include <cstring>

#include "core/dyn_section_ops.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/globals.h"
#include "disp/module.h"
#include "norx_core.h"

namespace {

// The section that save and restore copy through, shared by every environment.
DynSectionData& savedSection() {
    // Built on the first save or restore, and its constructor reads LgColorEnv at that moment.
    // There is one slot, so a second save overwrites the first, and a restore with no earlier save
    // copies the constructor's defaults.
    static DynSectionData s;
    return s;
}

// One flag for the whole process, while the other conditions that diProfSectActive tests belong to
// the current environment.
int gProfSect = 0;

// Zeroed first, so the origin in column 3 is (0, 0, 0). Code that changes such a matrix has to
// clear ident, or the mark no longer fits the values.
_Dmatrix3 identity() {
    _Dmatrix3 m{};
    m.ident = 1;
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 1;
    return m;
}

}  // namespace

DynSectionPlaneQuad::DynSectionPlaneQuad() : frame(identity()), color(LgColorEnv.colors[14]) {}

DynSectionData::DynSectionData() : world(identity()) {}

// The record belongs to this object until the destructor. reset comes last because it sets the
// base frame and offsets and derives the six planes from them. Its offsets of 100 put the planes
// on the faces of this box, whereas setBasePlane with an identity frame puts them one unit
// outside, at 101.
DynSection::DynSection() : d_(new DynSectionData) {
    d_->activePlane = 0;
    d_->mode = 0;
    d_->enabled = 0;
    d_->pickPlane = -1;
    d_->world = identity();
    d_->box = LsLim3{-100, 100, -100, 100, -100, 100};
    for (int i = 0; i < 6; ++i) {
        // Messages 20 to 25 name planes 0 to 5. The null test matters because assigning a null
        // pointer to a std::string is undefined.
        const char* text = LuMsg(LuDispMsgID(), 20 + i);
        d_->planes[i].name = text ? text : "";
    }
    d_->curveColor = _Dcolor{0, 0, 255};
    d_->curveVisible = true;
    d_->ifVisible = true;
    d_->inForm = 0;
    reset();
}

DynSection::~DynSection() { delete d_; }

int DynSection::isEnabled() const { return d_->enabled; }
void DynSection::setEnabled(int on) { d_->enabled = on; }
int DynSection::isInForm() const { return d_->inForm; }
void DynSection::setInForm(int on) { d_->inForm = on; }
int DynSection::mode() const { return d_->mode; }
// The profile section (3) is switched on by its own functions, never by the mode.
void DynSection::setMode(int mode) { d_->mode = mode == 3 ? 0 : mode; }
int DynSection::planeCount() const { return dspSectPlaneCount(d_->mode); }

_Dmatrix3 DynSection::plane(int i) const { return dspSectBoxIndex(i) ? d_->planes[i].frame : identity(); }
int DynSection::activePlane() const { return d_->activePlane; }
// Stored without a range check; the slice thickness calls and flip test it themselves and leave
// the planes alone when it is outside 0 to 5.
void DynSection::setActivePlane(int i) { d_->activePlane = i; }
int DynSection::pickPlane() const { return d_->pickPlane; }
_Dmatrix3 DynSection::basePlane() const { return d_->base.frame; }

_Dpt3d DynSection::basePlaneOrigin() const {
    const auto& m = d_->base.frame.m;
    return _Dpt3d{m[0][3], m[1][3], m[2][3]};
}

LsLim3 DynSection::boundingBox() const { return d_->box; }
// Stores the box and nothing more. The six offsets follow it at the next setBasePlane or
// setBasePlaneOrigin, the second set's rectangles at the next updatePlane2.
void DynSection::setBoundingBox(const LsLim3& box) { d_->box = box; }
_Dmatrix3 DynSection::worldMatrix() const { return d_->world; }
// The stored plane frames do not include this matrix; drawing, hit testing and clipping multiply
// it in when they run.
void DynSection::setWorldMatrix(const _Dmatrix3& m) { d_->world = m; }
double DynSection::planeOffset(int i) const { return dspSectBoxIndex(i) ? d_->offsets[i] : 0.0; }

namespace {
void rectOf(const DynSectionPlaneQuad* q, float out[4]) {
    out[0] = q ? q->x1 : 0;
    out[1] = q ? q->x2 : 0;
    out[2] = q ? q->y1 : 0;
    out[3] = q ? q->y2 : 0;
}
}  // namespace

void DynSection::planeRect(int i, float out[4]) const { rectOf(dspSectBoxIndex(i) ? &d_->planes[i] : nullptr, out); }

void DynSection::plane2Rect(int i, float out[4]) const {
    rectOf(dspSect2Index(i) ? &d_->planes2[i] : nullptr, out);
}

const std::string& DynSection::planeName(int i) const {
    static const std::string none;
    return dspSectBoxIndex(i) ? d_->planes[i].name : none;
}

_Dcolor DynSection::planeColor(int i) const { return dspSectBoxIndex(i) ? d_->planes[i].color : _Dcolor{0, 0, 0}; }

// Copies the whole record, derived frames and picks included, so restore has nothing to recompute.
void DynSection::save() { savedSection() = *d_; }
void DynSection::restore() { *d_ = savedSection(); }

_Dcolor DynSection::curveColor() const { return d_->curveColor; }
void DynSection::setCurveColor(_Dcolor c) { d_->curveColor = c; }

void DynSection::setCurveColor(int index) {
    // An index outside 0 to 19 leaves the present colour in place.
    if (index >= 0 && index < 20) d_->curveColor = LgColorEnv.colors[index];
}

bool DynSection::isCurveVisible() const { return d_->curveVisible; }
void DynSection::setCurveVisible(bool on) { d_->curveVisible = on; }
bool DynSection::isIfVisible() const { return d_->ifVisible; }
void DynSection::setIfVisible(bool on) { d_->ifVisible = on; }

void DynSection::setBasePlane2(int i, const _Dmatrix3& m) {
    // The plane itself does not move yet: updatePlane2(i) has to follow this call, or
    // setPlane2Offset, to rebuild its frame and rectangle.
    if (dspSect2Index(i)) d_->bases2[i].frame = m;
}
_Dmatrix3 DynSection::basePlane2(int i) const { return dspSect2Index(i) ? d_->bases2[i].frame : identity(); }

void DynSection::setPlane2IsOn(int i, bool on) {
    if (!dspSect2Index(i)) return;
    d_->on2[i] = on;
    // A plane that is off must not stay active, since drawClipPlanes draws the active plane in the
    // form without testing on2.
    if (!on && d_->activePlane2 == i) d_->activePlane2 = -1;
}
bool DynSection::plane2IsOn(int i) const { return dspSect2Index(i) && d_->on2[i]; }
void DynSection::setPlane2Offset(int i, double d) {
    if (dspSect2Index(i)) d_->offsets2[i] = d;
}
double DynSection::plane2Offset(int i) const { return dspSect2Index(i) ? d_->offsets2[i] : 0.0; }
_Dmatrix3 DynSection::plane2(int i) const { return dspSect2Index(i) ? d_->planes2[i].frame : identity(); }
void DynSection::setActivePlane2(int i) { d_->activePlane2 = i; }
int DynSection::activePlane2() const { return d_->activePlane2; }
void DynSection::setPickPlane2(int i) { d_->pickPlane2 = i; }
int DynSection::pickPlane2() const { return d_->pickPlane2; }
void DynSection::setPlane2Dir(int i, bool d) {
    if (dspSect2Index(i)) d_->dir2[i] = d;
}
bool DynSection::plane2Dir(int i) const { return dspSect2Index(i) && d_->dir2[i]; }

void diProfSectEnable() { gProfSect = 1; }

void diProfSectDisable() {
    // Clears the current environment's profile data, so enabling again does not bring the old data
    // back.
    std::memset(QmDispPubVars::get()->sect.profData, 0, sizeof QmDispPubVars::get()->sect.profData);
    gProfSect = 0;
}

i32 diProfSectActive() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DynSection& s = pub->dyn;
    return s.isEnabled() && s.mode() == 3 && pub->sect.profIdx[0] >= 1 && pub->sect.profIdx[1] >= 1 && gProfSect
               ? 1
               : 0;
}
