// Records shared between the host and the display library: the window and view records,
// lights, and the entity records the host hands to the entity functions.
#pragma once

#include "disp/types.h"

// ---------------------------------------------------------------------------------------------
// Views and window

// One view: a viewport of the window (fractions) with its camera.
struct DviewRec {
    u8 visible;       // shown and listed in the visible list
    u8 clipMode;      // front/back bound a parallel projection; 0: depth range of +-1e6
    u8 perspective;   // 0 parallel, 1 perspective
    u8 border;        // 0 none, 1 normal, 2 active view, 3 highlighted
    _Dmatrix3 orient; // view frame to world; columns: right, up, towards the eye; t: view centre
    float extent;     // world length spanned by the viewport's shorter side (0.001 .. 1e6)
    float front;      // view-frame z of the front clipping plane
    float back;       // view-frame z of the back clipping plane
    float eye;        // view-frame z of the eye (perspective)
    float xmin, xmax, ymin, ymax;       // viewport as window fractions, y downwards
    float left, right, top, bottom;     // pixel edges in device coordinates
    float cx, cy;                       // device position of the view centre
    float height, width;                // viewport size in pixels
    float sx, sy;                       // pixels per world unit along device x and y
};

constexpr int kMaxViews = 12;

// The window record: placement, size and the twelve views.
struct DwinRec {
    i32 x;             // device column of the left edge
    i32 y;             // device row of the top edge
    i32 bufferMode;    // drawing-buffer mode of the double-buffering code
    DviewRec views[kMaxViews];
    i32 active;        // index of the active view
    i32 visCount;      // number of visible views
    i32 visList[kMaxViews];  // visible view indices ascending; -1 beyond the count
    i32 layoutWorkView;
    i32 height;
    i32 width;
    float pixelAspect;
    i32 rowOffset;     // added when device rows become OpenGL window rows
};

// ---------------------------------------------------------------------------------------------
// Lights

struct DlightRec {
    u8 on;
    u8 kind;           // 1 ambient, 2 directional (world), 3 point, 4 spot, 5 eye light,
                       // 6 directional fixed to the eye, 7 spot fixed to the eye
    u8 res0[2];
    u8 color[3];
    u8 res1;
    float intensity;
    float spotAngle;   // full cone angle, degrees
    float spotExponent;
    float attConst;
    float attLinear;
    float attQuad;
    float res2;
    float pos[3];
    float dir[3];
    i32 res3[6];
    u8 noSpecular;
    u8 res4[3];
    i32 res5;
};

constexpr int kMaxLights = 8;

// ---------------------------------------------------------------------------------------------
// Entity records. Wire records begin with a DwireAt, face records with a DfaceDspAt.
// A coordinate kind of 1 means single-precision points; any other value doubles.

struct DpointRec {      // simple point
    DwireAt at;
    float x, y;
};
struct Dpoint2Rec {
    DwireAt at;
    float x, y;
};
struct Dpoint3Rec {     // the style byte of the head holds the marker type (0 to 18)
    DwireAt at;
    float x, y, z;
};
struct Dline2Rec {
    DwireAt at;
    float x1, y1, x2, y2;
};
struct Dline3Rec {
    DwireAt at;
    float x1, y1, z1, x2, y2, z2;
};
struct Dpline2Rec {
    DwireAt at;
    u8 kind;            // 1: float pairs, otherwise pairs of doubles
    i32 count;
    float lo[2];
    float hi[2];
    const void* pts;
};
struct Dpline3Rec {
    DwireAt at;
    u8 kind;            // 1: float triples, otherwise triples of doubles
    i32 count;
    float lo[3];
    float hi[3];
    const void* pts;
    void* screen;       // used only by the screen device
};

// Node of a hierarchical polyline. The children of a node are the given number of
// consecutive nodes from its first child. Vertices are four floats each (x, y, z, spare).
struct DhierNode {
    float size;
    u32 firstChild;     // 0xFFFFFFFF: none
    u32 start;          // first vertex
    u32 end;            // last vertex
};

struct DhierPline3Rec {
    DwireAt at;
    double tol;
    i32 children;       // children per node
    float lo[3];
    float hi[3];
    const DhierNode* nodes;
    const float* verts;
};
struct Darc2Rec {
    DwireAt at;
    double radius;
    double start, end;  // radians
    double cx, cy;
};
struct Darc3Rec {
    DwireAt at;
    _Dmatrix3 plane;
    double radius;
    double start, end;
};
struct Dcircle2Rec {
    DwireAt at;
    u8 fill;            // 0 outline, nonzero filled disc
    double radius;
    double cx, cy;
};
struct Dcircle3Rec {
    DwireAt at;
    u8 fill;
    _Dmatrix3 plane;
    double radius;
};
struct Darrow3Rec {
    DwireAt at;
    float scale;
    float headRadius;
    float p0[3];
    float p1[3];
    u8 headOnly;
    u8 anchoredAtEnd;
};
struct DarrowSetRec {
    DwireAt at;
    u8 scale;           // stored as an integer
    i32 count;
    const float* pts;   // 2 x count points of three floats
};
// Solids (cube, pyramid), spheres and markers share one record.
struct DsolidRec {
    DwireAt at;         // for markers the style byte holds the kind: 3 sphere, 5 cube, 6 pyramid
    float size;
    double xf[3][4];    // placement, row-major 3 x 4
};
typedef DsolidRec DsphereRec;
typedef DsolidRec DmarkerRec;

struct DarcArrowRec {
    DwireAt at;
    _Dmatrix3 place;
    i32 sweep;          // whole degrees
    float radiusScale;
    float tubeScale;
    float unused;
    float size;
    float headLenScale;
    float headRadius;
    float tubeRadius;
    i32 noHead;
};

// A facet: three vertices of x, y, z and a normal.
struct Dfacet {
    float v[3][6];
};
struct DfacetSetRec {
    DfaceDspAt at;
    i32 count;
    float lo[3];
    float hi[3];
    const Dfacet* facets;
};

// Face tessellation (indexed triangles); the face strip record shares its layout, with a
// strip count and, per strip, a signed length followed by the vertex indices
// (n > 0 triangle strip, otherwise triangle fan of -n vertices).
struct DtriSet {
    DfaceDspAt at;
    u8 kind;            // coordinate kind of vertices, normals and colours
    int8_t texKind;     // 0 none; 1 or 2 coordinates per vertex; -1, -2 as absolute values
    i32 count;          // triangles, or strips
    i32 vertCount;
    const u32* index;
    float lo[3];
    float hi[3];
    const void* verts;
    const void* normals;    // may be null
    const void* colors;     // per-vertex colours, may be null
    const float* texCoords; // may be null; always single precision
    const float* curvatures; // principal curvatures k1, k2 per vertex; may be null
};
typedef DtriSet DtriStrip;

// Shaded edge.
struct DtriEdgeRec {
    DwireAt at;
    u8 kind;            // 1: floats, otherwise doubles
    u8 reverse;         // nonzero: points are sent in reverse order
    i32 count;
    const u32* index;
    float lo[3];
    float hi[3];
    const void* verts;
    const void* normals;
};

// Screen-space textured quad.
struct DtexQuadRec {
    DwireAt at;
    float x, y;         // corner in screen pixels
    float z;            // depth
    u8 transColor[3];   // image pixels of this colour become fully transparent
    u8 transFlag;
    u8 texScaleFlag;    // nonzero: the texture scales below are given (the image repeats)
    i32 quadMode;       // texture environment mode index; 0 means 4
    const char* image;  // null or empty: an untextured quad
    float opacity;
    double width, height;   // pixels
    double rotation;        // degrees about the corner's z axis
    double texScaleU, texScaleV;
};
typedef DtexQuadRec DtexQuad2Rec;

// Object-space textured quad: spans 0..1 in its local x and y before the size scale.
struct DtexQuad3Rec {
    DwireAt at;
    _Dmatrix3 place;
    u8 transColor[3];
    u8 transFlag;
    u8 linearFilter;
    u8 texScaleFlag;
    i32 quadMode;
    const char* image;
    float opacity;
    double width, height;
    double texScaleU, texScaleV;
};

struct Dtriag2Rec {
    DwireAt at;
    i32 prim;           // OpenGL numbering
    i32 count;
    const float* pts;
};
struct Dpoly2Rec {
    DwireAt at;
    i32 contours;
    const i32* counts;
    const float* pts;
};
struct DrectRec {
    DwireAt at;
    float a[3];
    float b[3];
};
struct DtriadRec {
    DwireAt at;
    u8 res[16];
    float size;
    _Dmatrix3 place;
};

// Frame marker (work-plane style frame with grid, axes and outline).
struct DframeRec {
    DwireAt at;         // the width byte is the axis size factor
    u8 res0[3];
    u8 originType;      // 1 corner at origin; 2 centred in x; otherwise centred
    u8 subdiv;          // sub-steps per grid spacing (0 counts as 1)
    u8 subdivide;
    u8 axes;
    u8 normalAxis;
    u8 grid;
    u8 res1;
    u8 outline;
    char xLabel[4], yLabel[4], zLabel[4];
    u8 res2[8];
    float spacingX, spacingY;
    float width, height;
    _Dmatrix3 place;    // frame to object
    i32 gridStyle;      // 2 lines, otherwise dots
    float offsetX, offsetY;
};

// Copious data: a stream of floats, a primitive count and then per primitive a type code
// and its values, drawn in the local frame of the object matrix.
struct DcopiousRec {
    DwireAt at;
    i32 word;           // not read by the decoder
    const float* data;
};
// The same placed by a matrix; the head, the word and the stream go to the 2D record.
struct Dcopious3Rec {
    DwireAt at;
    _Dmatrix3 place;
    i32 word;
    const float* data;
};

// Annotation: a copious drawing anchored at a model point, facing the viewer (kind 0) or
// under the object matrix, optionally offset on the screen with a leader back to the anchor.
struct DannoRec {
    i32 kind;
    DwireAt at;          // the leader's and the drawing's attributes
    u8 screenOffset;     // the drawing sits at the offset, with a leader
    float anchor[3];     // object coordinates
    float offX, offY;    // in view extents
    i32 count;           // 32-bit words of copious data
    const float* data;
};

// Balloon and mark-up balloon: a text block or an image in an optional filled and framed
// box, with an optional tail wedge, leader line or arrow leader to the anchor.
struct DballoonRec {
    const char* text;    // in image mode the image file name
    float pos[3];        // object point, or window pixels (y from the top) with screenPos
    float offX, offY;    // points; for a mark-up image, fractions of the view
    u8 screenPos;
    u8 direction;        // 1 right and up, 2 left and up, 3 right and down, 4 left and down, 5 centred
    u8 leader;           // balloons: 0 none, 1 tail wedge, 2 leader line; mark-up: 4 arrow
    u8 fill;
    u8 frame;
    u8 onTop;            // at the fixed front depth
    u8 imageFlags;       // balloons: nonzero image; mark-up: bit 0 image, bit 2 one step nearer
    _Dcolor fillColor;
    i32 imageHeight, imageWidth;
    const char* font;
    _Dcolor textColor;
    i32 fontSize;
    DwireAt frameAt;     // frame, leader and arrow; its flags also head the fill
    u8 transFlag;
    u32 quadMode;
};
typedef DballoonRec DmkpBlnRec;

// Measure label: an image in a window rectangle with a callout to the measured point.
struct DmeasureRec {
    const char* image;
    float anchor[3];     // object coordinates
    float boxX, boxY;    // corner in window pixels, y from the top
    i32 boxHeight, boxWidth;
    DwireAt at;
    float depth;         // normalised depth of the label
    u8 smallBox;         // a 24 x 24 box above the anchor with a leader line
};

// Constraint symbol: an icon beside a model point with an optional count label.
struct DcnsRec {
    i32 word;            // not read by the drawing
    i32 count;
    const char* icon;
    float pos[3];        // object point, or window pixels with screenPos
    float offFactor;     // in spacing units
    i32 placement;       // 0 to 6
    i32 iconHeight, iconWidth;
    DwireAt at;
    double angle;        // radians, placements 0 to 3
    i32 screenPos;
    i32 plain;           // opaque, unlit icon; label in the nearest palette colour
};
