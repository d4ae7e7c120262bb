// Drawing-pass markers written by the pass presets and read by the entity functions.
#pragma once
#include "disp/types.h"

// Drawing-pass kinds: which family of presets set the pass.
enum : i32 {
    kPassKindFace = 1,    // face presets
    kPassKindLine = 2,    // line (wire) presets
    kPassKindFacet = 3,   // facet presets; solids and quads draw only in these
};

// Drawing-pass codes, one per preset (no preset sets 4).
enum : i32 {
    kPassFaceOpaque = 1,               // opaque faces, colour-pick faces
    kPassTransparent = 2,              // the transparent passes of faces and facets
    kPassFaceAll = 3,                  // all faces, front or back
    kPassFaceFacetEdges = 5,
    kPassFacetsOpaque = 6,
    kPassFacetsThruFace = 7,           // facets seen through faces
    kPassGuiFacets = 8,
    kPassGuiFacetsThruFace = 9,
    kPassGuiWire = 10,
    kPassGuiWireThruFace = 11,
    kPassHiddenSetup = 12,
    kPassFaceSilhouettes = 13,
    kPassFaceSilhouettesHidden = 14,
    kPassWire = 15,
    kPassWireHidden = 16,
    kPassWireThruFace = 17,
};

struct DspPassVars {
    u8 hiddenLine = 0;     // hidden-line byte
    i32 passKind = 0;      // kPassKind*
    i32 passCode = 0;      // kPass*, one per preset
    u8 skipEntities = 0;   // while set the device-independent set draws nothing
    i32 culling = 0;
    i32 stencilClip = 0;   // last stencil-clip mode
    u8 lineStencil = 0;    // the lines of sets are drawn under stencil mode -2
    // Copious data, set by the host: 1 draws only images and selector changes; clear the
    // stencil before the next stencil mask; leave the areas of stencil masks blank.
    u8 copImagesOnly = 0;
    u8 copStencilClear = 0;
    u8 copStencilMask = 0;
};
