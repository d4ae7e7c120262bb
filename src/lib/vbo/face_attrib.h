// Face display attributes in the face buffers: which faces share a group, the device's face
// attribute slot and the silhouette passes.
#pragma once
#include "disp/types.h"

// Faces share a group when their attributes agree but for the flags, style, width and spare
// bytes (0 to 3) and byte 12: bytes 4 to 11 and 13 to 21 are compared.
bool diVBOSameFaceLook(const DfaceDspAt& a, const DfaceDspAt& b);
// Hands the attributes to the device's face attribute slot, when it has one.
void diVBOSetFaceAttrib(const DfaceDspAt& at);
// The pass code is one of the two face silhouette passes.
bool diVBOSilhouettePass(i32 code);
