// The dynamic section of a display environment: a box of six planes derived from a base
// frame and six offsets, a second set of three free planes, the active plane and the plane
// under the cursor, and how the planes are shown.
#pragma once
#include <string>

#include "disp/api.h"
#include "disp/types.h"

// One plane: its visible rectangle in its own x and y (two opposite corners), its frame (the
// z axis is the normal, pointing out of the kept region for the box planes), name and colour.
struct DynSectionPlaneQuad {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    _Dmatrix3 frame;
    std::string name;
    _Dcolor color;
    DynSectionPlaneQuad();
};

struct DynSectionData {
    int mode = 0;            // 0 one plane, 1 box, 2 slab, 3 profile, 4 second set
    int enabled = 0;
    int inForm = 0;          // the active and the pick plane are drawn highlighted
    LsLim3 box{};
    _Dmatrix3 world;
    _Dcolor curveColor{0, 0, 0};
    bool curveVisible = false;
    bool ifVisible = false;
    DynSectionPlaneQuad planes[6];
    DynSectionPlaneQuad base;     // only its frame is used
    double offsets[6] = {};
    int activePlane = 0;
    int pickPlane = -1;
    DynSectionPlaneQuad planes2[3];
    DynSectionPlaneQuad bases2[3];
    double offsets2[3] = {};
    bool on2[3] = {};
    bool dir2[3] = {};
    int activePlane2 = -1;
    int pickPlane2 = -1;
    DynSectionData();
};

class DISP_API DynSection {
public:
    DynSection();
    ~DynSection();
    // An environment copy keeps its own section: assignment leaves the target as it was.
    DynSection& operator=(const DynSection&) { return *this; }
    DynSection(const DynSection&) = delete;

    // Plane indices are 0 to 5 for the box and 0 to 2 for the second set; others change
    // nothing and read as the identity frame or 0.
    void drawClipPlanes();
    int isEnabled() const;
    void setEnabled(int on);
    int isInForm() const;
    void setInForm(int on);
    int mode() const;
    void setMode(int mode);   // 3 stores 0
    _Dmatrix3 plane(int i) const;
    int planeCount() const;
    int activePlane() const;
    void setActivePlane(int i);
    _Dmatrix3 basePlane() const;
    void setBasePlane(const _Dmatrix3& m);
    _Dpt3d basePlaneOrigin() const;
    void setBasePlaneOrigin(const _Dpt3d& p);
    _Dpt3d planeCentrePoint(int i) const;
    LsLim3 boundingBox() const;
    void setBoundingBox(const LsLim3& box);
    _Dmatrix3 worldMatrix() const;
    void setWorldMatrix(const _Dmatrix3& m);
    double planeOffset(int i) const;
    void setPlaneOffset(int i, double d);
    void setPlaneOrigin(int i, const _Dpt3d& p);
    void setPlaneMatrix(int i, const _Dmatrix3& m);
    double sliceThickness() const;
    void setSliceThickness(double t);
    int hitTest(int x, int y);
    int isClipped(const _Dpt3d& p) const;
    void flip();
    void reset();
    void save();
    void restore();
    _Dcolor curveColor() const;
    void setCurveColor(_Dcolor c);
    void setCurveColor(int index);   // colour-table entries 0 to 19
    bool isCurveVisible() const;
    void setCurveVisible(bool on);
    bool isIfVisible() const;
    void setIfVisible(bool on);
    _Dpt3d planeCentrePoint2(int i) const;
    void setBasePlane2(int i, const _Dmatrix3& m);
    _Dmatrix3 basePlane2(int i) const;
    void setPlane2IsOn(int i, bool on);
    bool plane2IsOn(int i) const;
    void setPlane2Offset(int i, double d);
    double plane2Offset(int i) const;
    void updatePlane2(int i);
    _Dmatrix3 plane2(int i) const;
    void setActivePlane2(int i);
    int activePlane2() const;
    void setPickPlane2(int i);
    int pickPlane2() const;
    void setPlane2Dir(int i, bool d);
    bool plane2Dir(int i) const;

    // The pick plane of the box (-1 none), the rectangle of a box plane and of a second-set
    // plane (x1, x2, y1, y2), for the section caps and the tests.
    int pickPlane() const;
    void planeRect(int i, float out[4]) const;
    void plane2Rect(int i, float out[4]) const;
    const std::string& planeName(int i) const;
    _Dcolor planeColor(int i) const;

private:
    DynSectionData* d_;
};

// Profile-section switches.
DISP_API void diProfSectEnable();
DISP_API void diProfSectDisable();
DISP_API i32 diProfSectActive();
